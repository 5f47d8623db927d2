/*
 * Ends the beam at its full reach, ignoring the hit point.
 */
#include "enemies/bosses/witch_laser.h"

namespace game {

engine::Vec2 LaserWitch::EndOnPlayer(engine::Vec2 /*hitPoint*/, engine::Vec2 fullPoint) const {
    return fullPoint;
}

}  // namespace game

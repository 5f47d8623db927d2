#pragma once

#include "enemies/laser_base.h"

namespace game {

// The witch's floor beam: the shared beam, but drawn on through the hero to its full length, so
// a beam that meets the hero still sweeps the whole floor. It stops at walls.
class LaserWitch final : public LaserBase {
  protected:
    engine::Vec2 EndOnPlayer(engine::Vec2 hitPoint, engine::Vec2 fullPoint) const override;
};

}  // namespace game

/*
 * Takes the world angle from the transformed x axis (a, c); the reset touches only the local pose,
 * not the world transform.
 */
#include "platform/skeleton/bone.h"

#include <cmath>

namespace engine {

float Bone::WorldRotation() const {
    return std::atan2(c, a) * kRad2Deg;
}

void Bone::SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

}  // namespace engine

#pragma once

#include "platform/core/math.h"
#include "platform/skeleton/bone_data.h"

namespace engine {

// A bone's current pose (local, relative to the parent) and its world transform in skeleton
// space: x' = a*x + b*y + worldX, y' = c*x + d*y + worldY.
struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    // A point in this bone's space to skeleton space.
    Vec2 LocalToSkeleton(Vec2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
    // World rotation of the bone's x axis, degrees.
    float WorldRotation() const;
    // Back to the setup pose.
    void SetToSetupPose();
};

}  // namespace engine

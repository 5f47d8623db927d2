#pragma once

#include "platform/core/math.h"
#include "player/enum_jump_type.h"

namespace game {

// The hero's jump in progress: the drive velocity and the drive time left. The type of the last
// jump outlives the drive (Defaul keeps it), which is what limits the jumps in the air.
class TurnJump {
  public:
    TurnJump() = default;
    TurnJump(EnumJumpType typeJump, engine::Vec2 force, float timeJump)
        : TypeJump(typeJump), Force(force), TimeJump(timeJump) {}

    void Set(EnumJumpType typeJump, engine::Vec2 force, float timeJump) {
        TypeJump = typeJump;
        Force = force;
        TimeJump = timeJump;
    }
    // Ends the drive; the jump type stays.
    void Defaul() {
        Force = {};
        TimeJump = 0;
    }

    EnumJumpType TypeJump = EnumJumpType::NONE;
    engine::Vec2 Force;  // units per second
    float TimeJump = 0;  // seconds of drive left
};

}  // namespace game

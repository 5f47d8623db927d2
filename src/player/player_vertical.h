#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "player/enum_player_status.h"
#include "player/turn_jump.h"

namespace game {

class Player;
class PlayerAttack;
class PlayerMovement;

// The hero's vertical mover: latches the jump press once a frame; once a physics step (called by
// PlayerMovement, after the horizontal mover) starts a ground, wall or air jump, drives the body
// at a constant upward speed under light gravity for a fixed time, then lets heavy gravity take
// over, and requests JUMPBEFOR, JUMP, JUMPFALL, CLIMB or IDLE from the Player.
class PlayerVertical final : public engine::Component {
  public:
    engine::Vec2 jumpForceGround{0, 9};  // units/s, ground jump and both air jumps
    engine::Vec2 jumpForceWall{9, 9};    // units/s, x mirrored away from the wall faced
    float timeForOneJump = 0.2f;         // seconds of drive
    float gravityScaleJump = 1;          // multiplier of the world's gravity while driving
    float gravityScaleFall = 3;          // and otherwise
    PlayerAttack* playerAttack = nullptr;
    Player* player = nullptr;
    // Statuses this mover ends by returning to IDLE on landing (authored; needs JUMP, JUMPFALL,
    // CLIMB, and JUMPBEFOR for the take-off to switch to JUMP).
    std::vector<EnumPlayerStatus> lstStatusIdle;

    // Stores the sensor (called by PlayerMovement's wake-up).
    void Init(PlayerMovement* movement);
    // The current jump.
    const TurnJump& JumpInfo() const { return turnJump; }
    // Ends a running drive (the jump type stays) and returns to IDLE from the list.
    void SetUpNoVertical();
    // True while a jump press waits for the next physics step.
    bool JumpPending() const { return doJump; }
    // The physics step: jump start, drive or fall, status request, drive timer.
    void PhysicsStep();

    void Update() override;

  private:
    bool Frozen() const;

    TurnJump turnJump;
    bool doJump = false;
    PlayerMovement* playerMovement = nullptr;
};

}  // namespace game

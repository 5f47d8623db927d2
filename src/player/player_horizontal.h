#pragma once

#include <vector>

#include "platform/core/component.h"
#include "player/dir_horizontal.h"
#include "player/enum_player_status.h"
#include "player/turn_move.h"

namespace engine {
class Rigidbody2D;
class SkeletonGhost;
class Transform;
}  // namespace engine

namespace game {

class Player;
class PlayerAttack;
class PlayerMovement;

// The hero's horizontal mover: reads the run axis, the turn buttons and the dash once a frame;
// writes the body's horizontal velocity once a physics step (called by PlayerMovement) and
// requests RUN, DASH or IDLE from the Player by rank. Input is used as is, with no smoothing.
class PlayerHorizontal final : public engine::Component {
  public:
    engine::Rigidbody2D* rb2D = nullptr;
    float speedGround = 9;  // units/s, on the ground and against a wall
    float speedAir = 6;     // units/s
    float speedAttack = 3;  // units/s, while an attack plays off the air
    float timeDash = 0.2f;  // seconds
    float speedDash = 36;   // units/s
    // The after-image trail, on while a dash runs; may be null.
    engine::SkeletonGhost* skeletonGhost = nullptr;
    // Turned (0, 180, 0) to face left, (0, 0, 0) to face right.
    engine::Transform* display = nullptr;
    PlayerAttack* playerAttack = nullptr;
    Player* player = nullptr;
    // Statuses this mover ends by returning to IDLE (authored; needs RUN and DASH).
    std::vector<EnumPlayerStatus> lstStatusIdle;

    TurnMove MoveTurn;

    // Stores the sensor and resets the move record (called by PlayerMovement's wake-up).
    void Init(PlayerMovement* movement);
    // RIGHT when the display's turn about the vertical axis is exactly 0 degrees, else LEFT.
    DirHorizontal PlayerFace() const;
    // This frame's value of the axis "Horizontal", -1..1.
    float XDirectionalInput() const { return xDirectionalInput; }
    // Turns the display; NONE leaves it.
    void Flip(DirHorizontal dir);
    // Ends any timed move (a running dash too), returns to IDLE from the list, trail off.
    void SetUpNoMove();
    // Takes the body, display and attack from this object when they are not set.
    void Setup();
    // The physics step: pending turn, velocity, status request, move timer.
    void Move();

    void Update() override;

  private:
    // The dash's trail on or off (nothing without one).
    void SetGhost(bool on);
    // DIE and WIN freeze the mover.
    bool Frozen() const;

    float xDirectionalInput = 0;
    DirHorizontal direction = DirHorizontal::NONE;  // a pending turn request
    PlayerMovement* playerMovement = nullptr;
};

}  // namespace game

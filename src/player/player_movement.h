#pragma once

#include "platform/core/component.h"
#include "player/player_tourch.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class OverlapBoxInfo;
class PlayerHorizontal;
class PlayerVertical;

// The hero's contact sensor: once a frame it classifies the hero as on the ground, against a
// wall or in the air from two boxes (ground wins over wall). It also runs the hero's physics
// step: the horizontal mover first, then the vertical one, so a wall jump's push adds to the
// horizontal velocity just written.
class PlayerMovement final : public engine::Component {
  public:
    // Seconds a plain move or turn record lasts.
    static constexpr float TIME_DELAY_KEY = 0.2f;

    engine::Rigidbody2D* rb2D = nullptr;
    OverlapBoxInfo* boxGroundInfo = nullptr;
    OverlapBoxInfo* boxWallInfo = nullptr;
    PlayerHorizontal* playerHorizontal = nullptr;
    PlayerVertical* playerVertical = nullptr;

    engine::Rigidbody2D* Rb2D() const { return rb2D; }
    game::PlayerTourch PlayerTourch() const { return playerTourch; }
    PlayerHorizontal* PlayerHor() const { return playerHorizontal; }
    // Kept for the authored interface; does nothing.
    void SetUp() {}

    // Queries the two boxes now and stores the contact state (what Update does every frame).
    void SenseContact();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    game::PlayerTourch playerTourch = game::PlayerTourch::AIR;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/component.h"

namespace game {

class Player;
class PlayerHorizontal;
class PlayerMovement;

// Writes the hero's state as one JSON object per line and per frame, so that any run can be
// checked from outside:
//   {"frame":120,"x":3.25,"y":0.5,"vx":9,"vy":0,"status":"RUN","touch":"GROUND","heart":150,"face":"RIGHT",
//    "dx":3.1}
// "x" and "y" are the body on the physics step; "dx" is the x it is drawn at this frame
// (interpolated between the last two steps). While a level runs, "level" (the players' number,
// from 1), "kills" and "coins" (picked up in this level) follow.
// "camera" is the view's centre and orthographic size, [x, y, size]. "skin" is the item of the
// skin the hero wears ("SKIN_00").
// Later keys may be added; these are never renamed.
class HeroTrace final : public engine::Component {
  public:
    // File to write (replaced at wake-up); empty writes nothing.
    std::string path;
    Player* player = nullptr;
    PlayerMovement* playerMovement = nullptr;
    PlayerHorizontal* playerHorizontal = nullptr;

    struct LevelCounts {
        int32_t level = 0;
        int32_t kills = 0;
        int32_t coins = 0;
    };
    // The running level's counts, or nothing outside a level; may be empty.
    std::function<std::optional<LevelCounts>()> levelCounts;

    // The line of the current frame (without the newline).
    std::string FrameLine() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    std::ofstream out;
    int lastFrame = -1;
};

}  // namespace game

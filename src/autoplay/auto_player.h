#pragma once

#include <string>
#include <vector>

#include "autoplay/hero_pilot.h"
#include "autoplay/input_feed.h"
#include "autoplay/level_grid.h"
#include "autoplay/screen_pilot.h"
#include "platform/core/engine.h"
#include "platform/core/weak_ref.h"

namespace engine {
class GameObject;
}

namespace game {

class GhastAttack;
class LevelMap;

// The built-in player of --autoplay: an engine service that, at the end of every frame, looks
// at the level (its tiles, the enemies, pickups, hazards and the door), the hero and the
// screens, and works the controls for the next frame through the same virtual buttons, axis and
// taps an input script uses. It never touches the game's state.
class AutoPlayer final : public engine::EngineService {
  public:
    // Seconds a pickup may be chased before it is given up.
    float pickupPatience = 4;
    // A pickup this close (world units, x) is worth a detour.
    float pickupDetour = 5;
    // Gap the ghast keeps from a wall when it stops there, world units.
    float ghastWallGap = 0.45f;

    // The controls fed from now on are also kept as script lines (for --record).
    void SetRecording(bool on) { feed_.SetRecording(on); }
    // Moves the kept script lines to the end of `out`.
    void TakeRecord(std::string& out) { feed_.TakeRecord(out); }

    void OnEndFrame() override;

  private:
    enum class Kind { Enemy, Pickup, Apple, Weapon, Hazard, Door, Other };
    struct Thing {
        engine::WeakRef<engine::GameObject> object;
        Kind kind = Kind::Other;
        int chasedFrames = 0;
    };

    // A new map was built: read its tiles and what is placed on it.
    void Survey(LevelMap& map);
    void Steer(int frame);
    // Where the hero waits to strike the ghast when it reaches the wall it heads for.
    engine::Vec2 GhastSpot(const GhastAttack& ghast, const engine::Rect& body, engine::Vec2 fallback) const;

    InputFeed feed_;
    ScreenPilot screens_;
    HeroPilot pilot_;
    LevelGrid grid_;
    std::vector<Thing> things_;
    engine::WeakRef<LevelMap> surveyed_;
    int lastSurvey_ = 0;
};

}  // namespace game

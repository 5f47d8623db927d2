#pragma once

#include <string>
#include <vector>

#include "autoplay/hero_pilot.h"
#include "autoplay/input_feed.h"
#include "autoplay/level_grid.h"
#include "autoplay/route_planner.h"
#include "autoplay/screen_pilot.h"
#include "platform/core/engine.h"
#include "platform/core/weak_ref.h"
#include "player/enum_jump_type.h"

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
    // True: routes lead and the reactive pilot takes over where they stall. False: the reactive
    // pilot leads and routes rescue it where it stalls.
    bool routeFirst = false;
    // Frames between attempts to plan a route when none is found.
    int planEvery = 30;
    // A goal that moved this far (world units) from the planned one is planned for again.
    float replanShift = 2.5f;
    // Frames the route may be worked without headway before the reactive pilot takes over, and
    // for how long it then drives alone.
    int routeStuckFrames = 240;
    int routeRestFrames = 600;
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
    // Works the route to `goal` with the planner, planning one when needed; false when the
    // reactive pilot must drive this frame.
    bool FollowRoute(const HeroView& hero, EnumJumpType jump, engine::Vec2 goal, int frame,
                     PilotCommand& out);
    // Where the hero waits to strike the ghast when it reaches the wall it heads for.
    engine::Vec2 GhastSpot(const GhastAttack& ghast, const engine::Rect& body, engine::Vec2 fallback) const;

    InputFeed feed_;
    ScreenPilot screens_;
    HeroPilot pilot_;
    LevelGrid grid_;
    RoutePlanner planner_;
    LevelGrid plannedGrid_;  // the grid the planner's graph was built on
    engine::Vec2 plannedGoal_{0, 0};
    int lastPlan_ = -1000;
    float headwayBest_ = 1e9f;  // nearest the goal came, units (x plus y)
    engine::Vec2 headwayGoal_{0, 0};
    int headwayFrame_ = 0;
    int plannerOffUntil_ = 0;
    std::vector<Thing> things_;
    engine::WeakRef<LevelMap> surveyed_;
    int lastSurvey_ = 0;
};

}  // namespace game

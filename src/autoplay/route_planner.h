#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "autoplay/hero_pilot.h"
#include "level/level_map_data.h"
#include "level/level_reach.h"
#include "platform/core/math.h"
#include "player/enum_jump_type.h"

namespace game {

class LevelGrid;

// Plans the hero's way with the level's reachability graph (the hero's own movement flown at
// the physics step over the grid) and works it: each edge of the route is replayed as the
// presses and axis it was flown with, timed to the physics steps, and given up as soon as the
// hero strays from the edge's flight (knocked back, hit), so the caller plans again.
class RoutePlanner final {
  public:
    // Farther than this (world units) from the flown path counts as off the route.
    float strayLimit = 0.75f;
    // Closer than this in x counts as standing on a ground node's spot.
    float alignment = 0.12f;

    RoutePlanner();
    ~RoutePlanner();

    // A new graph of every place reachable from `start` (feet, world units) on the grid; its
    // hazard cells end a flight as lava does.
    void Build(const LevelGrid& grid, engine::Vec2 start);
    bool Ready() const { return reach_ != nullptr; }
    const LevelReach* Reach() const { return reach_.get(); }

    // Plans from the feet (standing, with `jump` the kind of its last jump) to where the body
    // touches `goal` (world box); false when no route leads there from a place near the feet.
    bool Plan(engine::Vec2 feet, EnumJumpType jump, const engine::Rect& goal);
    // Whether a route is being worked.
    bool Active() const { return next_ < route_.size(); }
    void Cancel();
    // The edges still to go (indices into the graph's edges), the current one first.
    const std::vector<int>& Route() const { return route_; }
    size_t NextEdge() const { return next_; }

    // The controls to feed now. `stepsDone`: physics steps run so far; `stepsAtFeed`: the index
    // of the physics step that first uses what is fed now. False once the route is done or
    // given up (then `out` is untouched).
    bool Drive(const HeroView& hero, int64_t stepsDone, int64_t stepsAtFeed, PilotCommand& out);

  private:
    // Starts the edge at route_[next_] so that its step 0 is the physics step `at`.
    void StartEdge(int64_t at);

    LevelMapData data_;
    std::unique_ptr<LevelReach> reach_;
    std::vector<int> route_;
    size_t next_ = 0;
    int64_t edgeStart_ = -1;  // physics step of the current edge's step 0; -1: not started
    size_t action_ = 0;       // next action of the current edge
};

}  // namespace game

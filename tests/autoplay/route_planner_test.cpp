#include "autoplay/route_planner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "autoplay/level_grid.h"
#include "tests/autoplay/drawn_grid.h"

namespace game {
namespace {

using ActionKind = LevelReach::Action::Kind;
using NodeKind = LevelReach::Node::Kind;

// A pit eleven tiles wide, too wide for two jumps (the dash carries across), then a cliff ten
// tiles high, out of a double jump's reach: the shaft between it and a hanging pillar is
// climbed by wall jumps.
const LevelGrid kCourse = Draw({
    "########################################",
    "#......................................#",
    "#......................................#",
    "#.........................#............#",
    "#.........................#............#",
    "#.........................#............#",
    "#.........................#............#",
    "#.........................#....#########",
    "#.........................#....#########",
    "#.........................#....#########",
    "#.........................#....#########",
    "#.........................#....#########",
    "#.........................#....#########",
    "#.........................#....#########",
    "#.........................#....#########",
    "#..............................#########",
    "#..............................#########",
    "##########...........###################",
});

constexpr engine::Rect kTop{34, 11, 1, 1};  // on the cliff top

TEST(RoutePlannerTest, CrossesThePitByDashAndClimbsTheShaftByWallJumps) {
    RoutePlanner planner;
    planner.Build(kCourse, {2.5f, 1});
    ASSERT_TRUE(planner.Ready());
    ASSERT_TRUE(planner.Plan({2.5f, 1}, EnumJumpType::NONE, kTop));
    const LevelReach& reach = *planner.Reach();
    bool dash = false, wallJump = false;
    for (int i : planner.Route()) {
        const LevelReach::Edge& e = reach.Edges()[static_cast<size_t>(i)];
        for (const LevelReach::Action& a : e.actions)
            dash = dash || a.kind == ActionKind::Dash;
        const bool fromWall = reach.Nodes()[static_cast<size_t>(e.from)].kind == NodeKind::Wall;
        for (const LevelReach::Action& a : e.actions)
            wallJump = wallJump || (fromWall && a.kind == ActionKind::Jump);
    }
    EXPECT_TRUE(dash);
    EXPECT_TRUE(wallJump);
    // The last flight ends up on the cliff top.
    const LevelReach::Edge& last = reach.Edges()[static_cast<size_t>(planner.Route().back())];
    EXPECT_GE(reach.Nodes()[static_cast<size_t>(last.to)].feet.y, 11.f);
    // Nowhere to go from mid-air over the pit, nor to a sealed pocket.
    EXPECT_FALSE(planner.Plan({15.5f, 6}, EnumJumpType::NONE, kTop));
    EXPECT_FALSE(planner.Plan({2.5f, 1}, EnumJumpType::NONE, engine::Rect{45, 5, 1, 1}));
}

TEST(RoutePlannerTest, WalksToTheTakeOffThenFeedsTheFlightAndGivesUpWhenKnockedOff) {
    RoutePlanner planner;
    planner.Build(kCourse, {2.5f, 1});
    ASSERT_TRUE(planner.Plan({2.5f, 1}, EnumJumpType::NONE, kTop));
    const LevelReach& reach = *planner.Reach();
    // The first flight's take-off spot, after the walks along the floor.
    size_t first = 0;
    while (first < planner.Route().size()) {
        const auto& e = reach.Edges()[static_cast<size_t>(planner.Route()[first])];
        bool flies = false;
        for (const auto& a : e.actions)
            flies = flies || a.kind == ActionKind::Jump || a.kind == ActionKind::Dash;
        if (flies) break;
        ++first;
    }
    ASSERT_LT(first, planner.Route().size());
    const int edge = planner.Route()[first];
    const LevelReach::Edge& flight = reach.Edges()[static_cast<size_t>(edge)];
    const engine::Vec2 takeOff = reach.Nodes()[static_cast<size_t>(flight.from)].feet;

    HeroView hero;
    hero.grounded = true;
    hero.position = {2.5f, 1};
    PilotCommand c;
    if (std::fabs(takeOff.x - 2.5f) > planner.alignment) {
        ASSERT_TRUE(planner.Drive(hero, 10, 11, c));
        EXPECT_EQ(c.axis, takeOff.x > 2.5f ? 1.f : -1.f);
        EXPECT_FALSE(c.jump || c.dash);
    }
    // On the spot: the flight's first inputs, as it was flown.
    hero.position = takeOff;
    c = {};
    ASSERT_TRUE(planner.Drive(hero, 20, 21, c));
    EXPECT_EQ(planner.Route()[planner.NextEdge()], edge);
    bool jumpAtZero = false;
    for (const auto& a : flight.actions)
        jumpAtZero = jumpAtZero || (a.step == 0 && a.kind == ActionKind::Jump);
    EXPECT_EQ(c.jump, jumpAtZero);
    // Following the flown path keeps the route; a knock far off it drops the route.
    const auto path = reach.EdgePath(edge);
    hero.grounded = false;
    hero.position = path[2];
    c = {};
    EXPECT_TRUE(planner.Drive(hero, 21 + 3, 21 + 4, c));
    EXPECT_TRUE(planner.Active());
    hero.position = {path[3].x - 3, path[3].y};
    EXPECT_FALSE(planner.Drive(hero, 21 + 4, 21 + 5, c));
    EXPECT_FALSE(planner.Active());
}

}  // namespace
}  // namespace game

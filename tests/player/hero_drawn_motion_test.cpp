// The hero's figure moves smoothly at 60 frames a second while its physics keeps the 50 Hz step.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "player/hero_trace.h"
#include "tests/player/hero_fixture.h"

namespace game {
namespace {

class HeroDrawnMotionTest : public HeroFixture {
  protected:
    nlohmann::json Line() { return nlohmann::json::parse(hero->GetComponent<HeroTrace>()->FrameLine()); }
};

// Running at 9 units/s, the traced drawn x ("dx") advances 0.15 every frame; the physics x
// ("x") stands still on one frame in six and jumps 0.18 on the others.
TEST_F(HeroDrawnMotionTest, DrawnXAdvancesEveryFrameWhilePhysicsXKeepsItsSteps) {
    Place({-19, 0});  // clear floor ahead
    Axis(1);
    for (int i = 0; i < 30; ++i)
        world.Step();  // up to speed
    ASSERT_EQ(Line()["vx"].get<double>(), 9.0);
    double lastX = Line()["x"], lastDx = Line()["dx"];
    int still = 0, stepped = 0;
    for (int i = 0; i < 60; ++i) {
        world.Step();
        const auto line = Line();
        const double x = line["x"], dx = line["dx"];
        EXPECT_NEAR(dx - lastDx, 0.15, 0.01) << "frame " << i;
        if (x == lastX)
            ++still;
        else if (std::abs(x - lastX - 0.18) < 1e-3)
            ++stepped;
        lastX = x;
        lastDx = dx;
    }
    EXPECT_EQ(still, 10);
    EXPECT_EQ(stepped, 50);
}

}  // namespace
}  // namespace game

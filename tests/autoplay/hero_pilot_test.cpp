/*
 * Checks the pilot one decision at a time: a hand-built hero view, a drawn level and a goal go
 * into Decide, and the returned command is compared with the wanted one. No game runs, so the
 * tests themselves change the hero's state between calls. A pilot remembers earlier frames, so
 * single decisions get a fresh one, while the combo test keeps one pilot over rising frame
 * numbers.
 */
#include "autoplay/hero_pilot.h"

#include <gtest/gtest.h>

#include <string>

#include "autoplay/level_grid.h"
#include "tests/autoplay/drawn_grid.h"

namespace game {
namespace {

const LevelGrid kFlat = Draw({
    "..........",
    "..........",
    "..........",
    "##########",
});
// Columns 3 to 7 have no floor, so x = 2.5 is the last tile before the gap and x = 9.5 is past it.
const LevelGrid kGap = Draw({
    "............",
    "............",
    "............",
    "###.....####",
});
const LevelGrid kLava = Draw({
    "............",
    "............",
    "....^^^.....",
    "############",
});
// The step fills row 1 from column 5, so a hero at x = 4.5 stands right against it.
const LevelGrid kStep = Draw({
    "..........",
    "..........",
    ".....#####",
    "##########",
});

TEST(LevelGridTest, LandingSkipsPlatformsFromAboveAndRefusesHazardsAndPits) {
    const LevelGrid grid = Draw({
        "....",
        ".=..",
        "....",
        "#^#.",
    });
    // Landing returns the row the feet end up in, not the tile that holds them: the platform is in
    // row 2, so the answer is 3.
    EXPECT_EQ(grid.Landing(1, 3), 3);   // on the platform
    EXPECT_EQ(grid.Landing(0, 3), 1);   // on the ground
    EXPECT_EQ(grid.Landing(1, 2), -1);  // under the platform, onto the hazard
    EXPECT_EQ(grid.Landing(3, 3), -1);  // out of the bottom
    EXPECT_TRUE(grid.Safe(2, 1));
    EXPECT_FALSE(grid.Safe(1, 1));
}

struct Case {
    const char* what;
    const LevelGrid* grid;
    HeroView hero;
    float goalX;
    PilotCommand want;
};

HeroView Standing(float x) {
    HeroView h;
    h.position = {x, 1};
    h.grounded = true;
    h.airJumpLeft = true;
    return h;
}

// Speed 6 to the right; grounded keeps its default, and airJump decides between a second jump and
// a dash.
HeroView Flying(float x, float y, float vy, bool airJump) {
    HeroView h;
    h.position = {x, y};
    h.velocity = {6, vy};
    h.airJumpLeft = airJump;
    return h;
}

TEST(HeroPilotTest, UsesTheHerosMovesForWhatLiesAhead) {
    const Case cases[] = {
        {"runs on flat ground", &kFlat, Standing(1.5f), 8.5f, {1, false, false, false}},
        {"stops at the goal", &kFlat, Standing(8.4f), 8.5f, {0, false, false, false}},
        {"jumps at the edge of a gap", &kGap, Standing(2.5f), 10.5f, {1, true, false, false}},
        {"jumps before lava", &kLava, Standing(3.5f), 10.5f, {1, true, false, false}},
        {"jumps onto a step", &kStep, Standing(4.5f), 8.5f, {1, true, false, false}},
        {"jumps again over the gap while falling",
         &kGap,
         Flying(4.5f, 2.5f, -1, true),
         10.5f,
         {1, true, false, false}},
        {"dashes when no jump is left", &kGap, Flying(4.5f, 2.5f, -1, false), 10.5f, {1, false, true, false}},
        {"just falls once ground is below",
         &kGap,
         Flying(9.5f, 2.5f, -1, false),
         10.5f,
         {1, false, false, false}},
    };
    for (const Case& c : cases) {
        HeroPilot pilot;
        // Without a foe no row may attack, so each wants false there.
        const PilotCommand got = pilot.Decide(*c.grid, c.hero, {c.goalX, 1}, nullptr, 100);
        EXPECT_EQ(got.axis, c.want.axis) << c.what;
        EXPECT_EQ(got.jump, c.want.jump) << c.what;
        EXPECT_EQ(got.dash, c.want.dash) << c.what;
        EXPECT_EQ(got.attack, c.want.attack) << c.what;
    }
}

TEST(HeroPilotTest, FacesAFoeInReachThenQueuesTheCombo) {
    HeroPilot pilot;
    HeroView hero = Standing(4.5f);
    hero.face = -1;
    const FoeView foe{{5.5f, 1}, false, {}};
    PilotCommand c = pilot.Decide(kFlat, hero, foe.position, &foe, 100);
    EXPECT_EQ(c.axis, 1);  // running right turns the hero
    EXPECT_FALSE(c.attack);
    hero.face = 1;
    int presses = 0;
    // The window spans three attack intervals, so holding the button down would give far more than
    // three presses.
    for (int f = 101; f < 101 + 3 * pilot.attackEvery; ++f)
        presses += pilot.Decide(kFlat, hero, foe.position, &foe, f).attack ? 1 : 0;
    EXPECT_EQ(presses, 3);
}

TEST(HeroPilotTest, HurtHeroDashesAwayFromABlow) {
    HeroPilot pilot;
    HeroView hero = Standing(4.5f);
    hero.face = -1;
    // Low health and a foe whose flag is now true are what turn the attack into a retreat; the foe
    // is to the right, so away is -1.
    hero.heartShare = 0.2f;
    const FoeView foe{{5.5f, 1}, true, {}};
    const PilotCommand c = pilot.Decide(kFlat, hero, foe.position, &foe, 100);
    EXPECT_EQ(c.axis, -1);
    EXPECT_TRUE(c.dash);
    EXPECT_FALSE(c.attack);
}

}  // namespace
}  // namespace game

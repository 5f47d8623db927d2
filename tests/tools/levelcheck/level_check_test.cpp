/*
 * Turns small text pictures into Tiled map JSON and runs the level checker on them, to pin down
 * which maps it accepts and which it turns down. A picture goes through MapText into
 * LevelCheck::CheckText together with a file name, and the report comes back as a pass flag plus a
 * line of text that holds the reasons. The enemy, checkpoint, coin and door types are registered
 * before each test, because the maps name their objects by type. The passing maps exercise the
 * hero's movement; each failing one is matched against one expected reason.
 */
#include "level_check.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level/map_object_types.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// A Tiled map from a picture, top row first: '#' ground, '=' one-way plank, '@' the hero's
// start, 'W' a walker, 'B' the warrior boss, 's' a small spider, 'C' a checkpoint ('c' one inside
// the ground), 'o' a coin, 'D' the door. Things stand at the bottom of their cell.
std::string MapText(const std::vector<std::string>& rows, int level,
                    const nlohmann::json& extraProperties = {}) {
    using Json = nlohmann::json;
    // The first row sets the width, so there must be at least one row and the others must be as
    // long as it.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    Json solid = Json::array(), plank = Json::array(), objects = Json::array();
    int id = 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            // 'c' counts as ground here and still becomes a checkpoint below, which is how a
            // checkpoint ends up buried in a wall.
            solid.push_back(c == '#' || c == 'c' ? 1 : 0);
            plank.push_back(c == '=' ? 1 : 0);
            static const std::map<char, const char*> kTypes = {
                {'@', "HeroStart"},  {'W', "Walker"},     {'B', "Warrior"}, {'s', "SmallSpider"},
                {'C', "CheckPoint"}, {'c', "CheckPoint"}, {'o', "Coin"},    {'D', "Door"}};
            auto it = kTypes.find(c);
            // Spaces, ground and planks have no entry, so they place no object and use up no id.
            if (it == kTypes.end()) continue;
            // Ids follow reading order, top row first, and the expected messages below rely on
            // that. Tiled's y grows downwards, so (y + 1) * 16 is the cell's bottom edge: an '@'
            // in column 1 of row 6 gets x 24 and y 112.
            objects.push_back({{"id", id++},
                               {"type", it->second},
                               {"x", x * 16 + 8},
                               {"y", (y + 1) * 16},
                               {"width", 0},
                               {"height", 0},
                               {"point", true}});
        }
    // The JSON library reads a list of string-led pairs as an object; Json::array makes sure the
    // list around it stays an array.
    Json properties = Json::array({{{"name", "level"}, {"type", "int"}, {"value", level}}});
    // Left out, the argument is a null value, which loops zero times, so only the level is
    // written.
    for (const auto& p : extraProperties)
        properties.push_back(p);
    // Both tile layers span the whole map, with one number per cell in the row-by-row order the
    // loops filled them.
    const auto layer = [&](const char* name, Json data) {
        return Json{
            {"type", "tilelayer"}, {"name", name}, {"width", w}, {"height", h}, {"data", std::move(data)}};
    };
    // With firstgid 1, a 1 in the layer data means tile 0 of this tileset; Tiled keeps 0 for an
    // empty cell.
    Json map = {
        {"orientation", "orthogonal"},
        {"width", w},
        {"height", h},
        {"tilewidth", 16},
        {"tileheight", 16},
        {"properties", properties},
        {"tilesets",
         Json::array({{{"firstgid", 1},
                       {"tilewidth", 16},
                       {"tileheight", 16},
                       {"tiles", Json::array({{{"id", 0}, {"image", "../sprites/tiles/t.png"}}})}}})},
        {"layers", Json::array({layer("Solid", solid),
                                layer("OneWay", plank),
                                {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", objects}}})}};
    return map.dump();
}

class LevelCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Walker and Warrior are the types the failing cases treat as counted enemies;
        // SmallSpider's entry differs from theirs only in its name and this last flag.
        for (const char* name : {"Walker", "Warrior", "SmallSpider"})
            MapObjectTypes::Register(
                {name, nullptr, {}, nullptr, nullptr, std::string(name) != "SmallSpider"});
        for (const char* name : {"CheckPoint", "Coin", "Door"})
            MapObjectTypes::Register({name, nullptr, {}, nullptr, nullptr, false});
    }

    LevelCheck::Report Check(const std::vector<std::string>& rows, int level = 0,
                             const nlohmann::json& extra = {}) {
        // File names number levels from 1 while the property counts from 0, so level 0 is checked
        // as level_1.tmj.
        return LevelCheck::CheckText(MapText(rows, level, extra),
                                     "level_" + std::to_string(level + 1) + ".tmj", nullptr);
    }

    // A new world for each test, already built when SetUp runs.
    engine::TestWorld world;
};

// A floor with a pit to jump, a step to climb and a coin above the path.
const std::vector<std::string> kGood = {
    "                                ", "                                ",
    "                                ", "                o               ",
    "                                ", "                        ####    ",
    " @    W   C          W  ####  D ", "##########   ###################",
    "##########   ###################",
};

TEST_F(LevelCheckTest, AFinishableMapPasses) {
    const LevelCheck::Report report = Check(kGood);
    EXPECT_TRUE(report.Passed()) << LevelCheck::Line(report);
    // A pass alone could come from a check that looked at next to nothing, so the node count has
    // to show some exploring too.
    EXPECT_GT(report.nodes, 20);
}

// Each broken map fails with its reason.
TEST_F(LevelCheckTest, BrokenMapsFailWithTheirReason) {
    struct Case {
        // Labels a failure, and also selects the file name in the loop below, so the wording of
        // the last case must stay the same in both places.
        const char* what;
        std::vector<std::string> rows;
        int level;
        nlohmann::json extra;
        // Only part of the report line has to match, so other reasons may stand beside it.
        const char* reason;
    };
    // Expected positions count cells from the hero's start, with y upwards: in the ledge case the
    // door is in column 18 of row 0 and the hero in column 1 of row 10, which gives (17, 10). The
    // cases that are not about enemy numbers hold two walkers, enough for a plain level, so that
    // rule doesn't get in their way.
    const std::vector<Case> cases = {
        {"a door walled off",
         {"                         #######", "                         #     #",
          " @    W   C          W   #   D #", "################################"},
         0,
         {},
         "Door 5 at (28, 0) cannot be reached from the start"},
        {"a checkpoint in a wall",
         {"                          ", "               ##         ", " @    W   W    c#      D  ",
          "##########################"},
         0,
         {},
         "CheckPoint 4 at (14, 0) is inside a solid tile"},
        {"an enemy count typed wrong",
         {" @    W   W     D ", "##################"},
         0,
         nlohmann::json::array({{{"name", "numberEnemy"}, {"type", "int"}, {"value", 3}}}),
         "its enemy count is typed as 3, but 2 counted enemies are placed"},
        {"a ledge above a double jump with no wall to climb",
         {"                  D      ", "               ######    ", "                         ",
          "                         ", "                         ", "                         ",
          "                         ", "                         ", "                         ",
          "                         ", " @    W   W              ", "#########################"},
         0,
         {},
         "Door 1 at (17, 10) cannot be reached from the start"},
        {"a placed small spider",
         {" @    W   W  s  D ", "##################"},
         0,
         {},
         "a small spider is placed: SmallSpider 4"},
        {"a plain level with one enemy",
         {" @    W         D ", "##################"},
         0,
         {},
         "a plain level holds at least two counted enemies, but it holds 1"},
        {"a boss level with two enemies",
         {" @    W   B     D ", "##################"},
         4,
         {},
         "a boss level holds exactly one counted enemy"},
        {"a level number against its file",
         {" @    W   W     D ", "##################"},
         0,
         {},
         "its level is 0, its file name says 2"},
    };
    for (const Case& c : cases) {
        // Other cases get the name that fits their level; this one pairs level 0 with
        // level_03.tmj, whose number 3 stands for level 2.
        const std::string file = std::string(c.what) == "a level number against its file"
                                     ? "level_03.tmj"
                                     : "level_" + std::to_string(c.level + 1) + ".tmj";
        const LevelCheck::Report report =
            LevelCheck::CheckText(MapText(c.rows, c.level, c.extra), file, nullptr);
        const std::string line = LevelCheck::Line(report);
        EXPECT_FALSE(report.Passed()) << c.what;
        EXPECT_NE(line.find(c.reason), std::string::npos) << c.what << ": " << line;
    }
}

// The hero's real movement: a cliff too high for a double jump is climbed by wall jumps, a gap
// far wider than a jump (over a fall off the map) is crossed by chained dashes, and a one-way
// plank is jumped through from below.
TEST_F(LevelCheckTest, WallJumpsDashChainsAndPlanksReachWhatJumpsAloneCannot) {
    // The floor's surface is the top of row 14 and the cliff's the top of row 5, a climb of nine
    // tiles. The plank lies three tiles above the cliff and starts just past its right edge, over
    // the open drop.
    const LevelCheck::Report report = Check({
        "                                                    ",
        "                                      o             ",
        "                                  =====             ",
        "                                                    ",
        "                         W       D                  ",
        "                ##################                  ",
        "                ##################                  ",
        "                ##################                  ",
        "                ##################                  ",
        "                ##################                  ",
        "                ##################                  ",
        "                ##################                  ",
        "                ##################                  ",
        " @    W         ##################                  ",
        "##################################                  ",
    });
    EXPECT_TRUE(report.Passed()) << LevelCheck::Line(report);
}

TEST_F(LevelCheckTest, ChainedDashesCrossAGapWiderThanAnyJump) {
    // The ground stops after 7 tiles and goes on 24 tiles later. The bottom row is the ground
    // itself, so nothing in the gap can catch a fall.
    const LevelCheck::Report report = Check({
        "                                          ",
        "                                          ",
        "                                          ",
        " @    W                         W     D   ",
        "#######                        ###########",
    });
    EXPECT_TRUE(report.Passed()) << LevelCheck::Line(report);
}

}  // namespace
}  // namespace game

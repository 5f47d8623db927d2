/*
 * Holds the quick level lookup to the answer of a full JSON parse. The first test compares the two
 * on each authored map; the second feeds small hand-written texts that would mislead a careless
 * scan, and expects no value where the quick lookup cannot be sure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "level/map_level_peek.h"

namespace game::test {
namespace {

TEST(MapLevelPeek, FindsTheLevelOfEveryAuthoredMapAsAWholeReadDoes) {
    int maps = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(BLOCKBLADE_ASSET_DIR) / "Maps")) {
        if (entry.path().extension() != ".tmj") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::optional<int> whole;
        const nlohmann::json map = nlohmann::json::parse(bytes.str());
        for (const auto& p : map.at("properties"))
            if (p.at("name") == "level") whole = p.at("value").get<int>();
        // Required before the comparison: if neither way found a level, two empty optionals would
        // compare equal and the map would pass.
        ASSERT_TRUE(whole) << entry.path();
        EXPECT_EQ(MapLevelPeek::Read(bytes.str()), whole) << entry.path();
        ++maps;
    }
    // Guards against a wrong or empty folder, where the loop would check nothing and still pass.
    // Adding or removing a map means changing this number.
    EXPECT_EQ(maps, 40);
}

TEST(MapLevelPeek, ReadsOnlyTheMapsOwnLevelAndGivesNothingWhereAWholeReadIsNeeded) {
    // In the first case a layer's level 9 comes before the map's own 3, and a property value is a
    // lone closing bracket, so neither the first "level" found nor plain bracket counting gives
    // the right answer.
    const struct {
        const char* what;
        const char* text;
        std::optional<int> level;
    } cases[] = {
        {"plain", R"({"layers": [{"properties": [{"name": "level", "value": 9}]}],
                      "properties": [{"name": "x", "value": "]"}, {"name": "level", "value": 3}]})",
         3},
        {"a string holding brackets and quotes",
         R"({"a": "{[\"]", "properties": [{"name": "level", "value": 4}]})", 4},
        {"only a layer's level", R"({"layers": [{"properties": [{"name": "level", "value": 9}]}]})",
         std::nullopt},
        {"properties given twice: the last counts, as in a whole read",
         R"({"properties": [], "properties": [{"name": "level", "value": 1}]})", 1},
        {"a level that is no whole number", R"({"properties": [{"name": "level", "value": 1.5}]})",
         std::nullopt},
        {"a property without a name first",
         R"({"properties": [{"value": 2}, {"name": "level", "value": 1}]})", std::nullopt},
        {"not an object", R"([{"properties": [{"name": "level", "value": 1}]}])", std::nullopt},
        {"text after the map", R"({"properties": [{"name": "level", "value": 1}]} x)", std::nullopt},
        {"an escaped quote before the key",
         R"({"a": "x\"", "properties": [{"name": "level", "value": 6}], "b": "\"properties\": [1]"})", 6},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapLevelPeek::Read(c.text), c.level) << c.what;
}

}  // namespace
}  // namespace game::test

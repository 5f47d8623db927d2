/*
 * Checks that the map reader turns map text into level data in world units, and that it refuses
 * broken maps with a message naming the file and the cause. One good map is the base of every
 * case: it is read as it stands, or one piece of its text is replaced in memory before reading.
 * Tilesets come through a callback, so a missing one can be imitated without touching the disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "level/level_map_reader.h"
#include "level/map_object_types.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

const std::string kMaps = std::string(BLOCKBLADE_SOURCE_DIR_FOR_TESTS) + "/tests/level/maps/";

// A file that cannot be opened gives an empty string, not an error, which is why the loader below
// tests for the file first.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LevelMapReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Templates are left null because reading builds no objects; the reader needs just the
        // type names, their properties and whether they count as enemies. The final true on Dummy
        // is what makes the expected count 2.
        MapObjectTypes::Register({"CheckPoint", nullptr, {}, nullptr, nullptr, false});
        MapObjectTypes::Register({"Door", nullptr, {}, nullptr, nullptr, false});
        MapObjectTypes::Register(
            {"Dummy", nullptr, {{"heart", MapPropertyKind::Int, true}}, nullptr, nullptr, true});
        text = ReadText(kMaps + "test_level.tmj");
        load = [](const std::string& rel) -> std::optional<std::string> {
            if (!std::ifstream(kMaps + rel)) return std::nullopt;
            return ReadText(kMaps + rel);
        };
    }

    std::optional<LevelMapData> Read(const std::string& t) {
        return LevelMapReader::ReadText(t, "t.tmj", load, error);
    }
    // The map text with the first `from` replaced by `to`.
    std::string With(const std::string& from, const std::string& to) const {
        std::string t = text;
        const size_t at = t.find(from);
        // Without this check, a pattern that no longer occurs in the map would leave the good text
        // unchanged, and the failure would seem to come from the reader.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) t.replace(at, from.size(), to);
        return t;
    }

    engine::TestWorld world;
    std::string text, error;
    LevelMapReader::LoadFile load;
};

TEST_F(LevelMapReaderTest, ReadsTheTestMapInWorldUnitsAroundTheHeroStart) {
    const auto data = LevelMapReader::ReadFile(kMaps + "test_level.tmj", error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->level, 0);
    EXPECT_EQ(data->counted, 2);
    ASSERT_EQ(data->objects.size(), 4u);  // the hero start is not a built object
    // The start stood at tile x 2.5 on the floor top (Tiled row 10): now the origin.
    EXPECT_FLOAT_EQ(data->origin.x, -2.5f);
    EXPECT_FLOAT_EQ(data->origin.y, -2.0f);              // two rows of ground below the feet
    // World position is the Tiled position in tiles plus the origin: 10.5 - 2.5 = 8.
    EXPECT_FLOAT_EQ(data->objects[0].position.x, 8.0f);  // the checkpoint
    EXPECT_FLOAT_EQ(data->objects[0].position.y, 0.0f);
    EXPECT_EQ(data->objects[1].Int("heart"), 3);
    // The floor row at y 1 (from the bottom) is solid, the air above it is not; the platform
    // tiles are one-way only.
    EXPECT_TRUE(data->solid[static_cast<size_t>(data->Index(5, 1))]);
    // With the origin at y -2, row 1 spans y -1 to 0, so its top is the floor, and row 2 is the
    // air just above.
    EXPECT_FALSE(data->solid[static_cast<size_t>(data->Index(5, 2))]);
    EXPECT_TRUE(data->oneWay[static_cast<size_t>(data->Index(15, 4))]);
    EXPECT_FALSE(data->solid[static_cast<size_t>(data->Index(15, 4))]);
}

TEST_F(LevelMapReaderTest, RefusesABadMapWithTheFileTheObjectAndTheReason) {
    struct Case {
        const char* from;
        const char* to;
        const char* reason;
    };
    // Each pattern must match the map file exactly, including spacing: the bool case spans a line
    // break and seven spaces, so reformatting the map breaks it. Just the first match is replaced,
    // so the order of objects in the file decides which one is spoiled.
    const Case cases[] = {
        {"{", "[", "t.tmj: "},
        {"\"type\": \"Door\"", "\"type\": \"Dragon\"", "object 5 (Dragon): unknown type \"Dragon\""},
        {"\"name\": \"heart\"", "\"name\": \"hearts\"", "object 3 (Dummy): missing property \"heart\""},
        {"\"type\": \"int\",\n       \"value\": 3", "\"type\": \"bool\",\n       \"value\": true",
         "property \"heart\" must be int, not bool"},
        {"\"value\": 3", "\"value\": 3.5", "object 3 (Dummy) property \"heart\" is not a whole number"},
        {"\"type\": \"HeroStart\"", "\"type\": \"Door\"", "no object of type \"HeroStart\""},
        {"\"name\": \"level\"", "\"name\": \"stage\"", "no property \"level\""},
        {"\"name\": \"Solid\"", "\"name\": \"Ground\"", "no tile layer named \"Solid\""},
        {"\"source\": \"meadow.tsj\"", "\"source\": \"missing.tsj\"",
         "tileset \"missing.tsj\" cannot be read"},
        {"\"infinite\": false", "\"infinite\": true", "an infinite map"},
        {"\"width\": 40", "\"width\": 41", "is not the size of the map"},
    };
    for (const Case& c : cases) {
        // Cleared so that a message left by the previous case cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(Read(With(c.from, c.to))) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "wanted: " << c.reason << "\ngot: " << error;
        // rfind from position 0 can match only at the start, so this tests that the message begins
        // with the file name.
        EXPECT_EQ(error.rfind("t.tmj: ", 0), 0u) << error;
    }
}

TEST_F(LevelMapReaderTest, ATileNoTilesetDefinesIsRefused) {
    std::string t = text;
    const size_t at = t.find("\"data\": [");
    ASSERT_NE(at, std::string::npos);
    // Swaps the first 0 after the start of the tile data for 99, so "0, 0" becomes "99, 0" and the
    // rest of the array keeps its length.
    t.replace(t.find('0', at), 1, "99");
    EXPECT_FALSE(Read(t));
    EXPECT_NE(error.find("uses tile 99, which no tileset defines"), std::string::npos) << error;
}

}  // namespace
}  // namespace game

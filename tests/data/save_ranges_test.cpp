// Save files holding values the game never writes: each field is checked against its range and
// kind, and a file that is no record at all (too deep, a FIFO) never stops the start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "data/data_manager.h"
#include "data/player_data_json.h"
#include "platform/core/log.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The three values are pasted in as raw text, so a case can hold numbers that no field of the
// record could. The stack of 40 coins is the good value expected to survive.
std::string Record(const std::string& levelPlayer, const std::string& levelMap, const std::string& skin) {
    return R"({"LevelPlayer":)" + levelPlayer + R"(,"LevelMap":)" + levelMap +
           R"(,"eventory":[{"itemID":1,"amount":40}],"SpinSave":{"str_timeStart":"2026-12-22T00:00:00"},)"
           R"("DailySave":{"lstIndexReceived":[],"str_TimeStart":"2026-12-22T00:00:00"},)"
           R"("GiftsSave":{"str_Day":"2026-12-22T00:00:00","lstGift":[]},"SkinID":)" +
           skin + "}";
}

class SaveRangesTest : public ::testing::Test {
  protected:
    // Writes the text over the save file before the manager is created, since the manager reads it
    // while starting.
    DataManager* StartManager(const std::string& text) {
        std::ofstream(DataManager::SavePath(), std::ios::binary) << text;
        return engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    }
    engine::TestWorld world;
};

TEST_F(SaveRangesTest, OutOfRangeFieldsTakeTheNewRecordsValueAndAreLogged) {
    // Values outside the range are replaced, not clamped: LevelMap 40, one past the last map,
    // gives 0 and not 39. Skin ids start at 10 for SKIN_00, so 12 is SKIN_02 and 43 is SKIN_33.
    const struct {
        const char *levelPlayer, *levelMap, *skin;
        int32_t wantPlayer, wantMap;
        ItemID wantSkin;
        const char* logged;  // empty: nothing replaced
    } cases[] = {
        {"200000000", "39", "43", 200000000, 39, ItemID::SKIN_33, ""},  // no upper limit on upgrades
        {"-10", "5", "12", 0, 5, ItemID::SKIN_02, "LevelPlayer (out of range)"},
        {"3", "-5", "12", 3, 0, ItemID::SKIN_02, "LevelMap (out of range)"},
        {"3", "99999", "12", 3, 0, ItemID::SKIN_02, "LevelMap (out of range)"},
        {"3", "40", "12", 3, 0, ItemID::SKIN_02, "LevelMap (out of range)"},
        {"3", "4", "1", 3, 4, ItemID::SKIN_00, "SkinID (not a skin)"},  // the coin
        {"3", "4", "9999", 3, 4, ItemID::SKIN_00, "SkinID (not a skin)"},
        {"3", "4", "-1", 3, 4, ItemID::SKIN_00, "SkinID (not a skin)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.levelPlayer) + " " + c.levelMap + " " + c.skin);
        engine::LogCapture logs;
        DataManager* manager = StartManager(Record(c.levelPlayer, c.levelMap, c.skin));
        const PlayerData& r = manager->GetPlayerData();
        EXPECT_EQ(r.LevelPlayer, c.wantPlayer);
        EXPECT_EQ(r.LevelMap, c.wantMap);
        EXPECT_EQ(r.SkinID, c.wantSkin);
        EXPECT_EQ(r.eventory.front().Amount(), 40);  // the good fields stay
        // Looks at the first character, so an empty text selects the branch for a file read
        // without replacements.
        if (*c.logged) {
            EXPECT_EQ(logs.CountContaining(c.logged), 1);
        } else {
            EXPECT_EQ(logs.CountContaining("Read file incomplete"), 0);
        }
        // What is saved again is in range.
        const auto again = PlayerDataJson::Read(PlayerDataJson::Write(r));
        // The repaired record is written and read once more; an empty replaced list shows that no
        // field needed a new value this time.
        ASSERT_TRUE(again.record);
        EXPECT_TRUE(again.replaced.empty());
        // This case's manager is destroyed and the world stepped before the next case writes its
        // file and creates its own.
        engine::Destroy(manager->gameObject());
        world.Step();
    }
}

TEST_F(SaveRangesTest, FilesThatAreNoRecordGiveANewOneWithoutStoppingTheStart) {
    // The brackets balance, so only the depth of 60000 arrays makes this text unacceptable. The
    // other case, 1e400, is well formed but beyond the largest double, about 1.8e308.
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    const struct {
        const char* name;
        std::string text;
        const char* why;
    } cases[] = {
        {"deep", R"({"LevelPlayer":)" + deep + "}", "nests deeper"},
        {"beyond double", Record("1e400", "0", "10"), "out_of_range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture logs;
        DataManager* manager = StartManager(c.text);
        EXPECT_EQ(manager->GetPlayerData().LevelPlayer, 0);
        EXPECT_EQ(logs.CountContaining(c.why), 1);
        engine::Destroy(manager->gameObject());
        world.Step();
        // Clears the save path and whatever was kept aside. After the last case this also matters
        // for mkfifo, which fails if the path already exists.
        for (const auto& e : fs::directory_iterator(world.dataFolder()))
            fs::remove(e.path());
    }

    // A FIFO in place of the save: refused at once (no writer would ever come), kept aside.
    ASSERT_EQ(::mkfifo(DataManager::SavePath().c_str(), 0600), 0);
    engine::LogCapture logs;
    // Created directly, because StartManager would open the path for writing, and opening a FIFO
    // for writing blocks until a reader comes.
    DataManager* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    EXPECT_EQ(manager->GetPlayerData().LevelPlayer, 0);
    EXPECT_EQ(logs.CountContaining("not a regular file"), 1);
    // The FIFO no longer occupies the save path, so a later save can create a regular file there.
    EXPECT_FALSE(fs::exists(DataManager::SavePath()));
}

}  // namespace
}  // namespace game

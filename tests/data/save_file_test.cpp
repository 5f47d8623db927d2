/*
 * Runs the DataManager against real files in a test world's data folder and checks what is
 * written, what is read back and what becomes of a file that cannot be read. A test first writes
 * any save file it needs, then creates the manager, which loads the record while it is being
 * created. Results are compared as the record's JSON text and as log messages. A later run of the
 * game is played by restarting the world and creating a new manager over the same folder. Log
 * captures must exist before the step whose messages they count.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/data_manager.h"
#include "data/player_data_json.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The world's clock reads 2026-12-23 09:00:00, so a new record's moments are the day before.
const std::string kNewRecord =
    R"({"LevelPlayer":0,"LevelMap":0,"eventory":[{"itemID":10,"amount":0},{"itemID":4,"amount":3},)"
    R"({"itemID":6,"amount":3},{"itemID":5,"amount":3},{"itemID":7,"amount":3}],)"
    R"("SpinSave":{"str_timeStart":"2026-12-22T00:00:00"},)"
    R"("DailySave":{"lstIndexReceived":[],"str_TimeStart":"2026-12-22T00:00:00"},)"
    R"("GiftsSave":{"str_Day":"2026-12-22T00:00:00","lstGift":[]},"SkinID":10})";

// The test framework builds this fixture anew for each test, so the tests do not share a world.
// The manager is not created here, because a save file has to be in place before it starts.
class SaveFileTest : public ::testing::Test {
  protected:
    // Loading is finished when AddComponent returns, so a caller can inspect the record and the
    // log at once.
    DataManager* StartManager() {
        return engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    }
    std::string SaveFile() const { return ReadAll(DataManager::SavePath()); }
    void WriteSaveFile(const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before a manager reads it.
        std::ofstream(DataManager::SavePath(), std::ios::binary) << text;
    }
    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        // A file that cannot be opened yields no characters, so the result is then an empty
        // string.
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> KeptFiles() const {
        std::vector<std::string> kept;
        for (const auto& e : fs::directory_iterator(world.dataFolder())) {
            const std::string name = e.path().filename().string();
            // Finding the text at position 0 makes this a prefix test; the rest of the name
            // differs from one kept file to the next.
            if (name.rfind("GameData.dat.unreadable-", 0) == 0) kept.push_back(e.path().string());
        }
        // Directory iteration has no fixed order, and the tests index this list.
        std::sort(kept.begin(), kept.end());
        return kept;
    }

    engine::TestWorld world;
};

TEST_F(SaveFileTest, NewRecordIsWrittenAsCompactJson) {
    engine::LogCapture logs;
    DataManager* manager = StartManager();
    EXPECT_EQ(1, logs.CountContaining("[DATA] Read file no found."));
    EXPECT_TRUE(logs.Contains("[DATA] Read file no found.\n <path>: " + DataManager::SavePath()));
    manager->SaveData();
    // An exact text comparison, so field order and the absence of spaces are part of what is
    // checked.
    EXPECT_EQ(kNewRecord, SaveFile());
    EXPECT_TRUE(logs.Contains("[DATA] Write file completed.\n <path>: " + DataManager::SavePath() +
                              "\n <content>: " + kNewRecord));
}

TEST_F(SaveFileTest, RecordSurvivesSaveAndLoad) {
    DataManager* manager = StartManager();
    PlayerData& r = manager->GetPlayerData();
    r.LevelPlayer = 12;
    r.LevelMap = 23;
    // The record is filled with edge values as well: coins at the upper limit, and lives taken
    // from 3 to 0, whose empty stack must come back too.
    r.AddItem(ItemStack(ItemID::COIN, INT_MAX));
    r.AddItem(ItemStack(ItemID::SKIN_07, 1));
    r.RemoveItem(ItemStack(ItemID::LIFE, 3));
    r.SpinSave.SetTimeStart();
    r.DailySave.AddIndexDay(0);
    r.GiftsSave.Update({{ItemID::SKIN_24, 2}, {ItemID::SKIN_22, 6}});
    r.GiftsSave.lstGift[0].TurnWatch = 2;
    r.GiftsSave.lstGift[0].GetSkin = true;
    r.SetSkin(ItemID::SKIN_07);
    // Taken while the first manager still holds the record. Comparing the texts covers every field
    // that is written.
    const std::string before = PlayerDataJson::Write(r);
    // Quitting is what writes the file here; nothing above has saved it.
    world.engine().SendApplicationQuit();

    world.Restart();
    engine::LogCapture logs;
    DataManager* reloaded = StartManager();
    // The capture began after the restart, so this counts only the second start: the file was
    // neither missing nor incomplete.
    EXPECT_EQ(0, logs.CountContaining("[DATA] Read file"));
    EXPECT_EQ(before, PlayerDataJson::Write(reloaded->GetPlayerData()));
    EXPECT_EQ(ItemID::SKIN_07, reloaded->GetPlayerData().SkinID);
    EXPECT_EQ(INT_MAX, reloaded->GetPlayerData().GetItemSaveByItemId(ItemID::COIN).Amount());
}

TEST_F(SaveFileTest, OnlyPauseAndQuitWrite) {
    StartManager();
    engine::LogCapture logs;
    world.Step(5);
    EXPECT_FALSE(fs::exists(DataManager::SavePath()));
    world.engine().SendApplicationPause(true);
    world.engine().SendApplicationPause(false);
    world.engine().SendApplicationQuit();
    // Going into pause and quitting write once each; coming back from pause writes nothing.
    EXPECT_EQ(2, logs.CountContaining("[DATA] Write file completed."));
    EXPECT_EQ(kNewRecord, SaveFile());
}

TEST_F(SaveFileTest, FailedWriteKeepsThePreviousFileWhole) {
    DataManager* manager = StartManager();
    manager->SaveData();
    manager->GetPlayerData().LevelMap = 30;
    engine::LogCapture logs;
    // Only the next write fails, so the last SaveData of this test goes through.
    engine::Storage::FailNextWriteForTest(20);
    manager->SaveData();
    EXPECT_TRUE(logs.Contains("[DATA] Write file failed.\n <path>: " + DataManager::SavePath() +
                              "\n <error>: the file could not be written completely"));
    // The file still holds the first save, with LevelMap 0, and no part of the failed one.
    EXPECT_EQ(kNewRecord, SaveFile());
    EXPECT_EQ(30, manager->GetPlayerData().LevelMap);  // the record in memory is kept
    manager->SaveData();
    EXPECT_NE(std::string::npos, SaveFile().find(R"("LevelMap":30)"));
}

TEST_F(SaveFileTest, UnreadableFileIsKeptAsideBeforeANewRecordReplacesIt) {
    // The text breaks off inside a key, so it does not parse.
    const std::string damaged = R"({"LevelPlayer":4,"LevelMap":9,"eventory":[{"itemID":1,"amou)";
    WriteSaveFile(damaged);
    engine::LogCapture logs;
    DataManager* manager = StartManager();
    EXPECT_EQ(1, logs.CountContaining("[DATA] Read file no found.\n <path>: " + DataManager::SavePath() +
                                      "\n <error>: "));
    // Nothing is salvaged from a file that does not parse: the levels 4 and 9 survive only in the
    // copy kept aside.
    EXPECT_EQ(kNewRecord, PlayerDataJson::Write(manager->GetPlayerData()));
    auto kept = KeptFiles();
    ASSERT_EQ(1u, kept.size());
    EXPECT_EQ(damaged, ReadAll(kept[0]));
    EXPECT_TRUE(logs.Contains("[DATA] Unreadable file kept.\n <path>: " + kept[0]));

    world.engine().SendApplicationPause(true);
    EXPECT_EQ(kNewRecord, SaveFile());

    // A second damaged file in a later run (even at the same moment) is kept under another name.
    world.Restart();
    WriteSaveFile("not json at all");
    StartManager();
    kept = KeptFiles();
    ASSERT_EQ(2u, kept.size());
    // Relies on the second kept name sorting after the first.
    EXPECT_EQ(damaged, ReadAll(kept[0]));
    EXPECT_EQ("not json at all", ReadAll(kept[1]));
}

TEST_F(SaveFileTest, FileThatIsNoObjectIsUnreadable) {
    // The first three are valid JSON but no object, and the last is an empty file; all must end in
    // a new record.
    for (const char* text : {"[]", "42", "\"GameData\"", ""}) {
        WriteSaveFile(text);
        engine::LogCapture logs;
        DataManager* manager = StartManager();
        EXPECT_EQ(1, logs.CountContaining("[DATA] Read file no found.")) << text;
        EXPECT_EQ(kNewRecord, PlayerDataJson::Write(manager->GetPlayerData())) << text;
        world.Restart();
    }
}

TEST_F(SaveFileTest, MissingOrWrongFieldsTakeNewValuesAndGoodOnesStay) {
    // Each damaged part fails in its own way: wrong type, missing object, number too large,
    // unreadable moment, incomplete gift. Each is handled separately, so the good values beside it
    // are kept.
    WriteSaveFile(
        R"({"LevelPlayer":"seven","LevelMap":23,"eventory":[{"itemID":1,"amount":5000},)"
        R"({"itemID":"COIN","amount":1},{"itemID":7,"amount":99999999999}],)"
        R"("DailySave":{"lstIndexReceived":[0,1,"x"],"str_TimeStart":"2026-12-22T00:00:00"},)"
        R"("GiftsSave":{"str_Day":"23/12/2026 09:30","lstGift":[{"IDSkin":34,"TurnWatch":2,"GetSkin":true},)"
        R"({"IDSkin":35,"TurnWatch":1}]},"SkinID":true})");
    engine::LogCapture logs;
    DataManager* manager = StartManager();
    const PlayerData& r = manager->GetPlayerData();
    EXPECT_EQ(0, r.LevelPlayer);
    EXPECT_EQ(23, r.LevelMap);
    // Of three stacks, the one whose id is text is dropped, while the one with too large an amount
    // is kept and clamped. The last stack therefore moves to index 1, but the log calls it
    // eventory[2], its place in the file.
    ASSERT_EQ(2u, r.eventory.size());
    EXPECT_EQ(ItemStack(ItemID::COIN, 5000), r.eventory[0]);
    EXPECT_EQ(ItemStack(ItemID::LIFE, INT_MAX), r.eventory[1]);
    EXPECT_EQ("2026-12-22T00:00:00", r.SpinSave.str_timeStart);
    EXPECT_EQ((std::vector<int>{0, 1}), r.DailySave.lstIndexReceived);
    EXPECT_EQ("2026-12-22T00:00:00", r.GiftsSave.str_Day);  // unreadable moment: yesterday midnight
    // The second gift lacks GetSkin and is dropped whole.
    ASSERT_EQ(1u, r.GiftsSave.lstGift.size());
    EXPECT_EQ(ItemID::SKIN_24, r.GiftsSave.lstGift[0].IDSkin);
    EXPECT_EQ(ItemID::SKIN_00, r.SkinID);
    // A file that is only partly wrong is repaired in memory and not set aside.
    EXPECT_TRUE(KeptFiles().empty());
    EXPECT_TRUE(logs.Contains(
        "[DATA] Read file incomplete, new values used.\n <path>: " + DataManager::SavePath() +
        "\n <error>: LevelPlayer, eventory[1] (dropped), eventory[2].amount (clamped), SpinSave, "
        "DailySave.lstIndexReceived[2] (dropped), GiftsSave.str_Day, GiftsSave.lstGift[1] "
        "(dropped), SkinID"));
}

}  // namespace
}  // namespace game

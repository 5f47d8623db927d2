/*
 * Tests the preference store, which keeps typed values in memory and loads them from prefs.json in
 * the current data folder on first use. Save writes them back when something has changed. Reload
 * plays the part of a restart: it forgets the memory, unsaved changes included, and the next
 * access reads the file again. The store is shared by the whole process, so the fixture reloads it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "platform/storage/storage.h"
#include "tests/platform/storage/temp_folder.h"

namespace engine {
namespace {

class PrefsTest : public ::testing::Test {
  protected:
    PrefsTest() {
        // Names of damaged files contain the time, so a fixed clock makes them predictable.
        Clock::SetFake(DateTime::FromCivil(2026, 12, 23, 9, 0, 0));
        Prefs::Reload();
    }
    ~PrefsTest() override {
        Prefs::Reload();
        Clock::Reset();
    }
    std::string PrefsPath() const { return folder.File("prefs.json"); }

    TempFolder folder;
};

TEST_F(PrefsTest, ValuesSurviveARestartWithTheirTypes) {
    Prefs::SetInt("total_earn", 1250);
    Prefs::SetInt("negative", -7);
    Prefs::SetFloat("SettingRoom", 0.7f);
    // A whole float has to reach the file as 3.0. Written as 3 it would come back as an integer,
    // and GetFloat would return its default.
    Prefs::SetFloat("whole", 3.0f);
    Prefs::SetString("SETTING", R"({"MusicEnabled":true,"MusicVolume":1.0})");
    Prefs::SetString("last_date", "2026-12-23T00:00:00");
    Prefs::SetString("broken", "a\xff");  // not UTF-8: must not stop the save
    Prefs::Save();
    Prefs::Reload();

    EXPECT_EQ(Prefs::GetInt("total_earn"), 1250);
    EXPECT_EQ(Prefs::GetInt("negative"), -7);
    EXPECT_EQ(Prefs::GetFloat("SettingRoom"), 0.7f);
    EXPECT_EQ(Prefs::GetFloat("whole"), 3.0f);
    EXPECT_EQ(Prefs::GetString("SETTING"), R"({"MusicEnabled":true,"MusicVolume":1.0})");
    EXPECT_EQ(Prefs::GetString("last_date"), "2026-12-23T00:00:00");
    // The byte FF cannot occur in UTF-8. Saving replaces it with U+FFFD, whose encoding is EF BF
    // BD, so this string comes back changed while the others survive exactly.
    EXPECT_EQ(Prefs::GetString("broken"), "a\xEF\xBF\xBD");

    // On disk: one object, ints as JSON integers, floats with a fraction, strings as strings.
    const auto json = nlohmann::json::parse(*Storage::ReadFile(PrefsPath()));
    EXPECT_TRUE(json["total_earn"].is_number_integer());
    EXPECT_TRUE(json["whole"].is_number_float());
    EXPECT_TRUE(json["SETTING"].is_string());
}

TEST_F(PrefsTest, GettersOfAnotherTypeOrMissingKeyGiveTheDefault) {
    Prefs::SetInt("i", 5);
    Prefs::SetFloat("f", 1.5f);
    Prefs::SetString("s", "12");
    // Getters do not convert: 1.5 is not truncated to 1, and the text "12" is not parsed.
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("i", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    // Overwriting changes the type.
    Prefs::SetString("i", "now text");
    EXPECT_EQ(Prefs::GetInt("i", -1), -1);
    EXPECT_EQ(Prefs::GetString("i"), "now text");
}

TEST_F(PrefsTest, HasKeyDeleteKeyAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "x");
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    Prefs::DeleteKey("a");
    // Deleting a key that does not exist is allowed and does nothing.
    Prefs::DeleteKey("c");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::Save();
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    Prefs::Save();
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsTest, SaveWritesOnlyAfterAChangeAndReloadDropsUnsaved) {
    Prefs::Save();
    EXPECT_FALSE(Storage::Exists(PrefsPath()));  // nothing changed, nothing written
    Prefs::SetInt("n", 1);
    Prefs::Save();
    ASSERT_TRUE(Storage::Exists(PrefsPath()));

    // An unchanged value is no change; the hook would make a write fail loudly.
    LogCapture capture;
    // Zero bytes may be written before the failure, so any attempt to save would log an error. The
    // empty capture therefore proves that Save did not try.
    Storage::FailNextWriteForTest(0);
    Prefs::SetInt("n", 1);
    Prefs::Save();
    EXPECT_TRUE(capture.Lines().empty());
    // The hook is still armed because no write has happened. This write takes the failure, and its
    // error line is cleared before the test goes on.
    Storage::AtomicWrite(folder.File("scratch"), "");  // use up the hook
    capture.Clear();

    // Same number, other type, is a change (1 and 1.0 are different preferences).
    Prefs::SetFloat("n", 1.0f);
    Prefs::Save();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetFloat("n"), 1.0f);

    Prefs::SetInt("n", 2);
    Prefs::Reload();  // a restart without saving
    EXPECT_EQ(Prefs::GetFloat("n"), 1.0f);
}

TEST_F(PrefsTest, FailedSaveKeepsTheChangeForTheNextSave) {
    Prefs::SetInt("n", 1);
    Prefs::Save();
    Prefs::SetInt("n", 2);
    Storage::FailNextWriteForTest(4);
    {
        LogCapture capture;
        Prefs::Save();
        EXPECT_EQ(capture.CountContaining("[Storage] Could not write the file"), 1);
    }
    // No setter runs between the two saves, so the failed one must have left the change marked as
    // unsaved. Otherwise this call would write nothing and the file would still say 1.
    Prefs::Save();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("n"), 2);
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string damaged = "{\"total_earn\": 12, oops";
    // The second content is valid JSON but not an object, which counts as damage as well. The
    // repeat of the first forces a second numbered suffix.
    for (const std::string& content : {damaged, std::string("[1, 2]"), damaged}) {
        ASSERT_TRUE(Storage::AtomicWrite(PrefsPath(), content));
        Prefs::Reload();
        // Reload alone does not read the file; HasKey below does. Capturing from here on catches
        // the single error of that load.
        LogCapture capture;
        EXPECT_FALSE(Prefs::HasKey("total_earn"));
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
        EXPECT_EQ(capture.CountContaining("[Prefs] The preference file is damaged"), 1);
        EXPECT_EQ(capture.CountContaining("\n <path>: " + PrefsPath()), 1);
        Prefs::SetInt("total_earn", 1);
        // Saving after the damage creates a new healthy prefs.json, which the next round
        // overwrites and the final checks find.
        Prefs::Save();
    }
    // Three damaged files in the same second: three distinct names, none overwritten.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"prefs.json", "prefs.json.damaged-20261223-090000",
                                                        "prefs.json.damaged-20261223-090000-1",
                                                        "prefs.json.damaged-20261223-090000-2"}));
    EXPECT_EQ(Storage::ReadFile(folder.File("prefs.json.damaged-20261223-090000")), damaged);
    EXPECT_EQ(Storage::ReadFile(folder.File("prefs.json.damaged-20261223-090000-1")), "[1, 2]");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("total_earn"), 1);
}

TEST_F(PrefsTest, ChangingTheDataFolderLoadsFromTheNewOne) {
    Prefs::SetInt("where", 1);
    Prefs::Save();
    Prefs::SetInt("unsaved", 1);
    {
        // Constructing a second TempFolder makes it the data folder, so the next access loads from
        // an empty place and the unsaved key is dropped.
        TempFolder other;
        EXPECT_FALSE(Prefs::HasKey("where"));
        Prefs::SetInt("where", 2);
        Prefs::Save();
        Storage::SetDataFolder(folder.path().string());
        Prefs::Save();  // nothing loaded from this folder yet: nothing to write
        EXPECT_EQ(Prefs::GetInt("where"), 1);
        EXPECT_FALSE(Prefs::HasKey("unsaved"));
        Storage::SetDataFolder(other.path().string());
        EXPECT_EQ(Prefs::GetInt("where"), 2);
    }
}

}  // namespace
}  // namespace engine

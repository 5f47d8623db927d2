// Files replaced by something hostile: deep nesting, FIFOs and devices, huge files, leftovers of
// interrupted writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "platform/storage/safe_file.h"
#include "platform/storage/storage.h"
#include "tests/platform/storage/temp_folder.h"

namespace engine {
namespace {

// The temporary stream closes at the end of the statement, so the text is on disk before the
// caller goes on. Old content is replaced.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

bool Logged(const LogCapture& capture, const std::string& part) {
    for (const auto& line : capture.Lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

// The folder member is built before the constructor body runs and removed after the destructor
// body. Both Reload calls therefore happen while this test's own data folder exists, and no
// preferences leak from one test into the next.
class HostileFilesTest : public ::testing::Test {
  protected:
    HostileFilesTest() {
        Clock::SetFake(DateTime::FromCivil(2026, 12, 23, 9, 0, 0));
        Prefs::Reload();
    }
    ~HostileFilesTest() override {
        Prefs::Reload();
        Clock::Reset();
    }
    TempFolder folder;
};

TEST_F(HostileFilesTest, DeeplyNestedPreferencesAreKeptAsideAndNeverGrow) {
    // The brackets balance, so the text is valid JSON and only its depth of 60000 can get it
    // refused. A parser that recursed once per level could run out of stack here.
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    const std::string damaged = R"({"SettingRoom": 3, "x": )" + deep + "}";
    WriteText(folder.File("prefs.json"), damaged);
    {
        LogCapture capture;
        // This first read after the Reload is what loads the file, so the capture has to exist
        // already. The file says 3; getting -1 shows that nothing is salvaged from a refused file.
        EXPECT_EQ(Prefs::GetInt("SettingRoom", -1), -1);  // defaults, no stack overflow
        EXPECT_TRUE(Logged(capture, "nested deeper"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File("prefs.json")));
    ASSERT_EQ(folder.Names().size(), 1u);  // the damaged file, kept aside whole
    EXPECT_EQ(std::filesystem::file_size(folder.path() / folder.Names()[0]), damaged.size());

    // Unknown content a little nested is kept, but written compactly: never pretty-printed.
    Prefs::Reload();
    // Six levels around a 1 give [[[[[[1]]]]]]. The search below needs these 13 characters in one
    // run, so a single space or line break between brackets would fail it.
    const std::string nested = std::string(6, '[') + "1" + std::string(6, ']');
    WriteText(folder.File("prefs.json"), R"({"x": )" + nested + "}");
    // The change is needed for Save to write at all, and the unknown key "x" has to be carried
    // over from the loaded file.
    Prefs::SetInt("SettingRoom", 2);
    Prefs::Save();
    std::ifstream in(folder.File("prefs.json"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(nested), std::string::npos) << text;
    // The fully compact object is 35 characters long, so the limit leaves a little room for
    // spacing but none for one indented line per bracket.
    EXPECT_LT(text.size(), 60u);
}

TEST_F(HostileFilesTest, FifoDeviceFolderAndHugeFilesAreRefusedWithoutBlocking) {
    const std::string fifo = folder.File("fifo");
    // Nobody opens the other end for writing, so an ordinary blocking open for reading would hang
    // the test here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = folder.File("huge");
    // The comma operator creates the empty file first and then yields its path. Growing it by
    // resize gives a file one byte over the limit without writing the data.
    std::filesystem::resize_file((WriteText(huge, ""), huge), SafeFile::kRecordLimit + 1);
    std::filesystem::create_directory(folder.File("dir"));

    struct Case {
        std::string path;
        const char* why;
    } cases[] = {{fifo, "not a regular file"},
                 {"/dev/zero", "not a regular file"},
                 {folder.File("dir"), "folder"},
                 {huge, "larger than 4 MB"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SafeFile::Read(c.path, SafeFile::kRecordLimit, error)) << c.path;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.path << ": " << error;
    }
    std::string error;
    // Both outcomes return false; only the error text tells a missing file from a refused one.
    EXPECT_FALSE(SafeFile::Read(folder.File("missing"), SafeFile::kRecordLimit, error));
    EXPECT_TRUE(error.empty());  // missing is not an error

    // A FIFO as the preference file: kept aside, defaults used, the start goes on.
    std::filesystem::rename(fifo, folder.File("prefs.json"));
    // Nothing has touched the preferences since the fixture's Reload, so this getter does the
    // loading and meets the FIFO.
    EXPECT_EQ(Prefs::GetInt("SettingRoom", 5), 5);
    EXPECT_FALSE(std::filesystem::exists(folder.File("prefs.json")));
}

TEST_F(HostileFilesTest, StaleTemporaryFilesOfDeadWritersAreRemovedAtStart) {
    // A pid that cannot be running (beyond pid_max), one that is (ours), and names not ours.
    const std::string dead = "GameData.dat.tmp-2147483646-3";
    // The pid is that of the parent process, which is normally alive while the test runs.
    const std::string ours = "prefs.json.tmp-" + std::to_string(::getppid()) + "-0";
    for (const std::string& name : {dead, ours, std::string("GameData.dat"), std::string("notes.tmp-x-1")})
        WriteText(folder.File(name), "x");
    // Setting the folder triggers the clean-up, so the files must be written before it. The
    // fixture had already set this same folder, which shows that a repeated call cleans up too.
    Storage::SetDataFolder(folder.path().string());
    const auto names = folder.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), dead), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), ours), 1);  // its writer may still be at it
    EXPECT_EQ(std::count(names.begin(), names.end(), "GameData.dat"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "notes.tmp-x-1"), 1);
}

TEST(DefaultDataFolderTest, AnEmptyOrRelativeXdgDataHomeFallsBackToHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied because later setenv calls may invalidate the pointer from getenv. Afterwards the
    // pointer itself serves only to tell unset from set.
    const std::string xdg = savedXdg ? savedXdg : "";
    const struct {
        const char* value;
        std::string want;
    } cases[] = {{"", "/home/p/.local/share/Blockblade/Blockblade"},
                 {"relative", "/home/p/.local/share/Blockblade/Blockblade"},
                 {"/data", "/data/Blockblade/Blockblade"}};
    const char* savedHome = std::getenv("HOME");
    const std::string home = savedHome ? savedHome : "";
    ::setenv("HOME", "/home/p", 1);
    // The checks are EXPECT rather than ASSERT, so a failing case still reaches the code below
    // that puts the environment back.
    for (const auto& c : cases) {
        ::setenv("XDG_DATA_HOME", c.value, 1);
        EXPECT_EQ(Storage::DefaultDataFolder(), c.want) << "XDG_DATA_HOME=" << c.value;
    }
    ::setenv("HOME", home.c_str(), 1);
    if (savedXdg) {
        ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace engine

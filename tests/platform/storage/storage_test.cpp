/*
 * Tests the file layer underneath the preferences and save data: choosing the data folder, reading
 * whole files and replacing them atomically. A write goes to a temporary file that is renamed over
 * the target, so a failure at any tested point must leave the old content, no leftover file and
 * one logged error.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/storage/storage.h"
#include "tests/platform/storage/temp_folder.h"

namespace engine {
namespace {

TEST(StorageTest, DataFolderIsCreatedAndPathsJoinIt) {
    TempFolder folder;
    // Neither "a" nor "b" exists yet, so every missing level has to be created.
    const std::string nested = (folder.path() / "a" / "b").string();
    Storage::SetDataFolder(nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(Storage::DataFolder(), nested);
    EXPECT_EQ(Storage::PathInData("GameData.dat"), nested + "/GameData.dat");
}

TEST(StorageTest, AtomicWriteReplacesTheFileAndReadsBack) {
    TempFolder folder;
    const std::string path = folder.File("GameData.dat");
    EXPECT_FALSE(Storage::Exists(path));
    EXPECT_FALSE(Storage::ReadFile(path).has_value());

    // The explicit length keeps the zero byte; without it the string would end after "a".
    const std::string binary("a\0b\nc", 5);
    ASSERT_TRUE(Storage::AtomicWrite(path, binary));
    EXPECT_EQ(Storage::ReadFile(path), binary);
    ASSERT_TRUE(Storage::AtomicWrite(path, "second"));
    EXPECT_EQ(Storage::ReadFile(path), "second");
    ASSERT_TRUE(Storage::AtomicWrite(path, ""));
    // An empty file reads as an empty string, unlike a missing one, which gives no value.
    EXPECT_EQ(Storage::ReadFile(path), "");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"GameData.dat"});
}

TEST(StorageTest, InterruptedWriteLeavesTheOldFileWholeAndNoTempFile) {
    TempFolder folder;
    const std::string path = folder.File("GameData.dat");
    const std::string old(10000, 'o');
    ASSERT_TRUE(Storage::AtomicWrite(path, old));

    // The new content has 11 bytes. The cuts fail before the first byte, after "new", and past the
    // end, where everything fits but the old file must still not be replaced.
    for (size_t cut : {size_t{0}, size_t{3}, size_t{100000}}) {
        SCOPED_TRACE(cut);
        LogCapture capture;
        Storage::FailNextWriteForTest(cut);
        EXPECT_FALSE(Storage::AtomicWrite(path, "new content"));
        EXPECT_EQ(Storage::ReadFile(path), old);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"GameData.dat"});
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
        EXPECT_NE(capture.Lines()[0].text.find("\n <path>: " + path), std::string::npos);
        EXPECT_NE(capture.Lines()[0].text.find("\n <error>: "), std::string::npos);
    }
    // The hook fires once only.
    EXPECT_TRUE(Storage::AtomicWrite(path, "new content"));
    EXPECT_EQ(Storage::ReadFile(path), "new content");
}

TEST(StorageTest, RealFailuresAreReportedAndChangeNothing) {
    TempFolder folder;
    LogCapture capture;
    // No such folder: nothing can be created.
    EXPECT_FALSE(Storage::AtomicWrite(folder.File("missing/x.json"), "x"));
    EXPECT_EQ(capture.CountContaining("[Storage] Could not write the file\n <path>: " +
                                      folder.File("missing/x.json")),
              1);
    // A folder in the way of the target: the rename fails, the temp file goes away.
    std::filesystem::create_directory(folder.File("taken"));
    // A file cannot be renamed over a directory, so this fails at the last step, after the
    // temporary file was written.
    EXPECT_FALSE(Storage::AtomicWrite(folder.File("taken"), "x"));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"taken"});
    // A folder is not a readable file either.
    EXPECT_FALSE(Storage::ReadFile(folder.File("taken")).has_value());
    EXPECT_EQ(capture.CountContaining("[Storage] Could not read the file"), 1);
}

}  // namespace
}  // namespace engine

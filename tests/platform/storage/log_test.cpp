/*
 * Tests the logger through the two outputs that can be read back: an in-memory LogCapture and a
 * log file. Console level and log file are process-wide settings, so a test that changes one has
 * to undo it or point it elsewhere before it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "tests/platform/storage/temp_folder.h"

namespace engine {
namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LogTest, CaptureSeesEveryLevelWholeWhateverTheConsoleShows) {
    LogCapture capture;
    // At this level the console would show just one of the five lines below; the capture must
    // still get all five.
    Log::SetConsoleLevel(LogLevel::Error);
    Log::Debug("Detech player");
    Log::Info("[DATA] Save file written\n <path>: /tmp/GameData.dat");
    Log::Warning("braces {} stay {0} literal");
    Log::Error("get dame");
    Log::Write(LogLevel::Info, "get dame");
    Log::SetConsoleLevel(LogLevel::Info);

    ASSERT_EQ(capture.Lines().size(), 5u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Debug);
    EXPECT_EQ(capture.Lines()[1].text, "[DATA] Save file written\n <path>: /tmp/GameData.dat");
    EXPECT_EQ(capture.Lines()[2].level, LogLevel::Warning);
    EXPECT_TRUE(capture.Contains("braces {} stay {0} literal"));
    // Contains compares whole lines, so "get" does not match "get dame"; CountContaining is the
    // one that matches parts.
    EXPECT_FALSE(capture.Contains("get"));
    EXPECT_EQ(capture.Count("get dame"), 2);
    EXPECT_EQ(capture.CountContaining("dame"), 2);
    EXPECT_EQ(capture.CountContaining("\n <path>: "), 1);

    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
    {
        LogCapture inner;
        Log::Info("both");
        EXPECT_TRUE(inner.Contains("both"));
    }
    Log::Info("outer only");
    // Captures nest without taking lines from each other: the outer one holds "both" and "outer
    // only".
    EXPECT_EQ(capture.Lines().size(), 2u);
}

TEST(LogTest, FileGetsAllLevelsAndIsEmptiedWhenSet) {
    TempFolder folder;
    const std::string path = folder.File("run.log");
    {
        std::ofstream old(path);
        old << "stale line\n";
    }
    Log::SetFile(path);
    Log::Debug("first\nsecond");
    Log::Error("third");
    // The logger still has the file open here, so lines must reach it as they are written, not at
    // closing.
    const std::string text = Slurp(path);
    EXPECT_EQ(text.find("stale line"), std::string::npos);
    EXPECT_NE(text.find("first\nsecond"), std::string::npos);
    EXPECT_NE(text.find("third"), std::string::npos);

    // A file that cannot be opened (its folder is a file) is reported, and logging goes on.
    LogCapture capture;
    Log::SetFile(path + "/child.log");
    EXPECT_EQ(capture.CountContaining("[Log] Could not open the log file"), 1);
    Log::Info("still logging");
    EXPECT_TRUE(capture.Contains("still logging"));
    EXPECT_EQ(Slurp(path).find("still logging"), std::string::npos);  // the old file was released
}

}  // namespace
}  // namespace engine

/*
 * Takes the event log through one full run, with a write before it opens, four while it is open
 * and one after it closes, then compares the whole file with the expected text. The exact
 * comparison fixes the field order, the number formats and the escaping, and shows that the two
 * writes outside the open period left no line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/event_log.h"

namespace game::test {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EventLogTest, WritesOneJsonObjectALineInFieldOrderAndNothingWhenClosed) {
    // The process id in the name keeps test processes running at the same time off each other's
    // file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("events_" + std::to_string(getpid()) + ".jsonl")).string();
    EventLog::Write("lost");  // no file yet: ignored
    std::string error;
    ASSERT_TRUE(EventLog::Open(path, error)) << error;
    EventLog::Write("save");
    EventLog::Write("item", {{"id", 1}, {"delta", -25}, {"total", int64_t{9000000000}}});
    // The division gives infinity, which JSON has no number for, so null is expected in its place.
    EventLog::Write("hero_revive", {{"x", 1.5f}, {"by", "advert"}, {"ok", true}, {"bad", 1.0 / 0.0}});
    EventLog::Write("scene", {{"name", std::string("a \"quoted\"\\\nname")}});
    EventLog::Close();
    EventLog::Write("after");  // closed again: ignored
    const int f = -1;          // the engine's frame count before any frame ran
    EXPECT_EQ(ReadAll(path),
              "{\"frame\":" + std::to_string(f) + ",\"event\":\"save\"}\n" +
                  "{\"frame\":-1,\"event\":\"item\",\"id\":1,\"delta\":-25,\"total\":9000000000}\n" +
                  "{\"frame\":-1,\"event\":\"hero_revive\",\"x\":1.5,\"by\":\"advert\",\"ok\":true,"
                  "\"bad\":null}\n" +
                  "{\"frame\":-1,\"event\":\"scene\",\"name\":\"a \\\"quoted\\\"\\\\\\nname\"}\n");
    std::filesystem::remove(path);
    EXPECT_FALSE(EventLog::Open("/nonexistent-folder/e.jsonl", error));
    EXPECT_FALSE(EventLog::IsOpen());
}

}  // namespace
}  // namespace game::test

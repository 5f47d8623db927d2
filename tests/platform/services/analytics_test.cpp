/*
 * Checks work posted to the main thread, an analytics sink that appends JSON lines to a file, an
 * in-memory sink and the service slot that holds a sink. The start callbacks run on a later world
 * step, not inside the call. The file sink queues its lines, so a test that wants them on disk
 * calls Flush or lets the sink go out of scope before it reads the file. From there the tests
 * cover restart, a torn line, rotation and a failed open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/json_lines_analytics.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/memory_analytics.h"
#include "platform/services/services.h"
#include "platform/storage/storage.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// A missing file gives no lines; a line that is not JSON makes parse throw. The ordered type keeps
// keys as written, which the comparison of dumped text relies on.
std::vector<nlohmann::ordered_json> ReadLines(const std::string& path) {
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream in(Storage::ReadFile(path).value_or(""));
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST(MainThreadQueueTest, PostedWorkRunsAtTheStartOfTheNextFrameOnly) {
    TestWorld world;
    int runs = 0;
    // The inner post waits for the following frame even though it is made while the queue is
    // running: runs goes 0, 1, 11 and then stays.
    MainThreadQueue::Post([&] {
        ++runs;
        MainThreadQueue::Post([&] { runs += 10; });
    });
    EXPECT_EQ(runs, 0);
    world.Step();
    EXPECT_EQ(runs, 1);
    world.Step();
    EXPECT_EQ(runs, 11);
    world.Step();
    EXPECT_EQ(runs, 11);
}

TEST(JsonLinesAnalyticsTest, AppendsEventsPropertiesAndStartsAsLinesThatSurviveARestart) {
    TestWorld world;
    bool started = false;
    {
        JsonLinesAnalytics analytics("analytics_test.jsonl");
        analytics.Initialize({"app", "s3cret-key", true}, [&](bool ok, std::string) { started = ok; });
        EXPECT_FALSE(started);  // never inside the call
        analytics.LogEvent("coin_spent", {{"value", "300"}, {"position", "update"}});
        world.Step();
        EXPECT_TRUE(started);
    }
    // Opening the same file again appends to it: two lines from the first sink and one from this
    // make three.
    JsonLinesAnalytics again("analytics_test.jsonl");
    again.SetUserProperty("days_playing", "1");
    // This sink is still alive when the file is read, so its line has to be flushed first.
    again.Flush();

    const auto lines = ReadLines(Storage::PathInData("analytics_test.jsonl"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["initialize"]["appId"], "app");
    EXPECT_EQ(lines[0]["initialize"]["keySet"], true);
    EXPECT_EQ(lines[0].dump().find("s3cret"), std::string::npos) << "the key never reaches the file";
    EXPECT_EQ(lines[1]["event"], "coin_spent");
    EXPECT_EQ(lines[1]["parameters"].dump(), R"({"value":"300","position":"update"})");
    // The stamp is the test world's time, which makes an exact match possible.
    EXPECT_EQ(lines[1]["time"], "2026-12-23T09:00:00");
    EXPECT_EQ(lines[2]["property"], "days_playing");
    EXPECT_EQ(lines[2]["value"], "1");
}

// Options under which only Flush, a full queue or the end writes: the test decides when.
JsonLinesAnalytics::Options HeldOptions(size_t maxFileBytes = 1024 * 1024) {
    JsonLinesAnalytics::Options options;
    options.maxFileBytes = maxFileBytes;
    options.flushSeconds = 3600;
    return options;
}

TEST(JsonLinesAnalyticsTest, LinesWaitForTheWriterAndNoneIsLostAtTheEnd) {
    TestWorld world;
    const std::string path = Storage::PathInData("held.jsonl");
    // A line torn by an earlier crash stays on its own and later lines stay readable.
    ASSERT_TRUE(Storage::AtomicWrite(path, "{\"event\":\"torn"));
    {
        JsonLinesAnalytics analytics("held.jsonl", HeldOptions());
        analytics.LogEvent("level_start", {{"level", "0"}});
        EXPECT_EQ(Storage::ReadFile(path), "{\"event\":\"torn") << "the frame does not write";
        analytics.Flush();
        // Nothing flushes these by hand, so the sink has to write what is still queued when it is
        // destroyed.
        for (int i = 0; i < 200; ++i)
            analytics.LogEvent("coin_earn", {{"value", std::to_string(i)}});
    }
    // Split by hand, as ReadLines would throw on the torn first line. One torn line, one
    // level_start and 200 coins make 202, so the last index, 201, holds value 199.
    std::istringstream in(Storage::ReadFile(path).value_or(""));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 202u);
    EXPECT_EQ(lines[0], "{\"event\":\"torn");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "level_start");
    EXPECT_EQ(nlohmann::json::parse(lines[201])["parameters"]["value"], "199");
}

TEST(JsonLinesAnalyticsTest, AFullFileIsRotatedToAnOlderOne) {
    TestWorld world;
    const std::string path = Storage::PathInData("capped.jsonl");
    JsonLinesAnalytics analytics("capped.jsonl", HeldOptions(1000));
    for (int i = 0; i < 60; ++i) {
        analytics.LogEvent("coin_earn", {{"value", std::to_string(i)}});
        analytics.Flush();
    }
    const std::string current = Storage::ReadFile(path).value_or("");
    const std::string older = Storage::ReadFile(path + ".1").value_or("");
    EXPECT_LE(current.size(), 1000u);
    EXPECT_LE(older.size(), 1000u);
    // A rotated file falls short of the 1000-byte cap by less than the one line that did not fit.
    EXPECT_GT(older.size(), 900u) << "rotated when the next line would not fit";
    const auto last = ReadLines(path).back();
    EXPECT_EQ(last["parameters"]["value"], "59");
    // The newest line of the older file is the one just before the current file's first.
    const auto first = ReadLines(path).front();
    const auto olderLast = ReadLines(path + ".1").back();
    // Values count up by one per event, so adjacent numbers across the two files mean no line was
    // lost or doubled at the rotation.
    EXPECT_EQ(std::stoi(olderLast["parameters"]["value"].get<std::string>()) + 1,
              std::stoi(first["parameters"]["value"].get<std::string>()));
}

TEST(JsonLinesAnalyticsTest, AFileThatCannotBeWrittenIsReportedOnTheMainThread) {
    TestWorld world;
    LogCapture logs;
    const std::string path = Storage::PathInData("blocked.jsonl");
    std::filesystem::create_directory(path);  // a folder where the file should be
    JsonLinesAnalytics analytics("blocked.jsonl", HeldOptions());
    analytics.LogEvent("level_start", {});
    analytics.Flush();
    // No step follows the Flush, so the report must be out by the time Flush returns.
    EXPECT_EQ(logs.CountContaining("[Analytics] The analytics file could not be opened"), 1);
}

TEST(MemoryAnalyticsTest, ReportsAFailedStartWithItsStatus) {
    TestWorld world;
    MemoryAnalytics sink;
    sink.FailInitialization("UnavailableOther");
    std::string status;
    // Starts true so that the check fails unless the callback really ran.
    bool ok = true;
    sink.Initialize({}, [&](bool result, std::string s) {
        ok = result;
        status = s;
    });
    world.Step();
    EXPECT_FALSE(ok);
    EXPECT_EQ(status, "UnavailableOther");
}

TEST(ServicesTest, EmptySlotsFallBackToAStandInThatStarts) {
    TestWorld world;
    auto sink = std::make_unique<MemoryAnalytics>();
    // Ownership moves to the slot below; this pointer is read just once, before Reset empties the
    // slot.
    MemoryAnalytics* raw = sink.get();
    Services::SetAnalytics(std::move(sink));
    Services::Analytics().LogEvent("a", {});
    EXPECT_EQ(raw->events().size(), 1u);
    Services::Reset();
    bool started = false;
    Services::Analytics().Initialize({}, [&](bool ok, std::string) { started = ok; });
    world.Step();
    EXPECT_TRUE(started);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/json_lines_analytics.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/memory_analytics.h"
#include "platform/services/services.h"
#include "platform/storage/storage.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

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
    JsonLinesAnalytics again("analytics_test.jsonl");
    again.SetUserProperty("days_playing", "1");

    const auto lines = ReadLines(Storage::PathInData("analytics_test.jsonl"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["initialize"]["appId"], "app");
    EXPECT_EQ(lines[0]["initialize"]["keySet"], true);
    EXPECT_EQ(lines[0].dump().find("s3cret"), std::string::npos) << "the key never reaches the file";
    EXPECT_EQ(lines[1]["event"], "coin_spent");
    EXPECT_EQ(lines[1]["parameters"].dump(), R"({"value":"300","position":"update"})");
    EXPECT_EQ(lines[1]["time"], "2026-12-23T09:00:00");
    EXPECT_EQ(lines[2]["property"], "days_playing");
    EXPECT_EQ(lines[2]["value"], "1");
}

TEST(MemoryAnalyticsTest, ReportsAFailedStartWithItsStatus) {
    TestWorld world;
    MemoryAnalytics sink;
    sink.FailInitialization("UnavailableOther");
    std::string status;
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

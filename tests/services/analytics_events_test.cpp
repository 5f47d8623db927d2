/*
 * Checks what the analytics wrappers send, using in-memory sinks that record events and user
 * properties. GameEvent gathers named values; GameFirebase passes them to the main service once it
 * has started, and GameAppsflyer passes them to the attribution service. Day counts and coin
 * totals live in the preferences, so those tests relaunch the engine on the same data folder. A
 * relaunch installs new sinks, and what they hold afterwards comes from the new run alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/analytics_settings.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/services/memory_analytics.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"
#include "services/game_appsflyer.h"
#include "services/game_event.h"
#include "services/game_firebase.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using engine::MemoryAnalytics;

// Adding a name again overwrites the value where it stands: value goes from 300 to 150 and stays
// ahead of position, and the list keeps two entries. Numbers and booleans are stored as text, with
// true written as "True".
TEST(GameEventTest, TextFormListsParametersInOrderAndARepeatedNameKeepsItsPlaceAndLastValue) {
    GameEvent e = GameEvent::Create("coin_spent");
    e.Add("value", 300).Add("position", "update");
    EXPECT_EQ(e.ToString(), "coin_spent\nvalue: 300\nposition: update");
    e.Add("value", 150);
    EXPECT_EQ(e.ToString(), "coin_spent\nvalue: 150\nposition: update");
    ASSERT_EQ(e.BuildFirebase().size(), 2u);
    EXPECT_EQ(e.BuildFirebase()[0], (std::pair<std::string, std::string>{"value", "150"}));
    EXPECT_EQ(GameEvent::Create("7").Add("Result", "Die").Add("ok", true).ToString(),
              "7\nResult: Die\nok: True");
}

// A test world whose main and attribution services are in-memory sinks.
class AnalyticsTest : public ::testing::Test {
  protected:
    AnalyticsTest() { Install(); }

    // Services takes ownership of both sinks, so the raw pointers are read before the moves.
    // Calling this again replaces the sinks and repoints main and attribution; pointers saved from
    // before must not be used.
    void Install() {
        auto a = std::make_unique<MemoryAnalytics>();
        auto b = std::make_unique<MemoryAnalytics>();
        main = a.get();
        attribution = b.get();
        engine::Services::SetAnalytics(std::move(a));
        engine::Services::SetAttribution(std::move(b));
    }
    GameFirebase* StartFirebase() {
        return engine::GameObject::Create("GameFirebase")->AddComponent<GameFirebase>();
    }
    // Quits (flushing the preferences) and starts a fresh engine on the same data folder.
    void Relaunch() {
        world.engine().SendApplicationQuit();
        engine::Prefs::Save();
        world.Restart();
        engine::Prefs::Reload();
        Install();
    }

    engine::TestWorld world;
    engine::LogCapture log;
    MemoryAnalytics* main = nullptr;
    MemoryAnalytics* attribution = nullptr;
};

// The wrapper becomes ready during the first frame, not when the component is added. Calls made
// before that are lost and not queued, which is why only level_win arrives and level_reach stays
// empty.
TEST_F(AnalyticsTest, EventsBeforeTheStartFinishesAreDroppedAndLaterOnesSent) {
    GameFirebase* firebase = StartFirebase();
    GameFirebase::LogEvent(GameEvent::Create("level_start").Add("level", 1));
    GameFirebase::Reach_Level(1);
    EXPECT_FALSE(firebase->IsInitialized());
    world.Step();
    EXPECT_TRUE(firebase->IsInitialized());
    EXPECT_TRUE(log.Contains("[GameFirebase] Initialized"));
    GameFirebase::LogEvent(GameEvent::Create("level_win").Add("level", 1).Add("time", 12));

    ASSERT_EQ(main->events().size(), 1u);
    EXPECT_EQ(main->events()[0].name, "level_win");
    EXPECT_EQ(main->PropertyValue("level_reach"), "");
    EXPECT_TRUE(log.Contains("level_win\nlevel: 1\ntime: 12"));
    ASSERT_EQ(main->initializations().size(), 1u);
}

// With no GameFirebase object there is no start to wait for, so the event is delivered at once
// instead of being dropped.
TEST_F(AnalyticsTest, WithoutAWrapperEventsGoStraightToTheService) {
    GameFirebase::LogEvent(GameEvent::Create("coin_earn").Add("value", 5));
    EXPECT_EQ(main->events().size(), 1u);
}

TEST_F(AnalyticsTest, AFailedStartLogsTheStatusAndKeepsDropping) {
    // Has to be set before the wrapper is created, since the start runs within the frames that
    // follow. Three frames with one log line show that the failure is reported once, not on each
    // frame.
    main->FailInitialization("UnavailableUpdaterequired");
    GameFirebase* firebase = StartFirebase();
    world.Step(3);
    EXPECT_FALSE(firebase->IsInitialized());
    EXPECT_EQ(log.CountContaining("UnavailableUpdaterequired"), 1);
    GameFirebase::LogEvent(GameEvent::Create("level_start"));
    EXPECT_TRUE(main->events().empty());
}

// The count follows the calendar date, not elapsed hours. The clock starts at 09:00 on the 23rd:
// 10 hours later it is the same date and the count stays 1, and 6 more hours reach the 24th and
// make it 2, though only 16 hours have passed.
TEST_F(AnalyticsTest, DaysPlayingCountsEachCalendarDayOnce) {
    StartFirebase();
    world.Step();
    EXPECT_EQ(engine::Prefs::GetInt("days_playing"), 1);
    EXPECT_EQ(main->PropertyValue("days_playing"), "1");

    engine::Clock::Advance(3600 * 10);  // 19:00 the same day
    Relaunch();
    StartFirebase();
    world.Step();
    EXPECT_EQ(engine::Prefs::GetInt("days_playing"), 1);
    // On a repeated day the property is not sent again, so the new sink has no value for it.
    EXPECT_EQ(main->PropertyValue("days_playing"), "");

    engine::Clock::Advance(3600 * 6);  // 01:00 the next day
    Relaunch();
    StartFirebase();
    world.Step();
    EXPECT_EQ(engine::Prefs::GetInt("days_playing"), 2);
    EXPECT_EQ(main->PropertyValue("days_playing"), "2");
    EXPECT_EQ(engine::Prefs::GetString("last_date"), "2026-12-24T00:00:00");
}

// The totals are kept in the preferences: 100 + 50 = 150 is saved by the first run, and 25 more
// gives 175. The property carries the running total, not the amount just earned.
TEST_F(AnalyticsTest, CoinTotalsAddUpAcrossRuns) {
    StartFirebase();
    world.Step();
    GameFirebase::EarnCoin(100);
    GameFirebase::EarnCoin(50);
    GameFirebase::SpentCoin(30);
    Relaunch();
    StartFirebase();
    world.Step();
    GameFirebase::EarnCoin(25);
    EXPECT_EQ(engine::Prefs::GetInt("total_earn"), 175);
    EXPECT_EQ(engine::Prefs::GetInt("total_spent"), 30);
    EXPECT_EQ(main->PropertyValue("total_earn"), "175");
}

TEST_F(AnalyticsTest, AttributionWrapperStartsWithItsKeysAndForwardsEvents) {
    auto* appsflyer = engine::GameObject::Create("GameAppsflyer")->AddComponent<GameAppsflyer>();
    // No frame is stepped here: unlike GameFirebase, this wrapper is ready as soon as the
    // component is added.
    EXPECT_TRUE(appsflyer->IsInitialized());
    EXPECT_TRUE(log.Contains("[GameAppsflyer] Initialized"));
    appsflyer->LogEvent(GameEvent::Create("rewarded_video").Add("placement", "spin").Add("level", 3));
    ASSERT_EQ(attribution->events().size(), 1u);
    EXPECT_EQ(attribution->events()[0].parameters.back().second, "3");
}

// Both sides are parsed before the comparison, so spacing and key order may differ but a changed
// value in either copy fails. Edit the JSON file and the embedded text together.
TEST(AnalyticsSettingsTest, TheHeaderHoldsTheSettingsFile) {
    std::ifstream file(std::string(BLOCKBLADE_ASSET_DIR) + "/../src/content/analytics_settings.json");
    ASSERT_TRUE(file) << "analytics_settings.json not found beside the header";
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(nlohmann::json::parse(text.str()), nlohmann::json::parse(content::kAnalyticsSettingsJson));
    EXPECT_FALSE(nlohmann::json::parse(text.str())["GameAppsflyer"]["devKey"].get<std::string>().empty());
}

}  // namespace
}  // namespace game

/*
 * Drives the house ad service through a simulated world and checks which callbacks an advert
 * fires. A test installs a service, makes adverts through Watch, which wires their callbacks to
 * the counters of a Seen, then calls Load and Show and steps the world, since results arrive as
 * frames pass. The load time, the skip delay and the reward countdown are crossed by stepping, and
 * Escape stands for the player closing the advert.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/services/ad_provider.h"
#include "platform/services/house_ad_service.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// What one advert object reported.
struct Seen {
    int loaded = 0;
    std::optional<AdError> failed;
    int opened = 0;
    int closed = 0;
    int earned = 0;
    std::string failedToShow;
};

// The callbacks hold a reference to seen, so it must outlive the advert; the tests declare it
// before the advert, which means it is destroyed after it.
std::unique_ptr<Ad> Watch(AdService& service, AdFormat format, Seen& seen) {
    std::unique_ptr<Ad> ad = service.Create(format, "0123456789abcdef");
    ad->onLoaded = [&seen] { ++seen.loaded; };
    ad->onFailedToLoad = [&seen](const AdError& e) { seen.failed = e; };
    ad->onOpening = [&seen] { ++seen.opened; };
    ad->onClosed = [&seen] { ++seen.closed; };
    ad->onEarnedReward = [&seen] { ++seen.earned; };
    ad->onFailedToShow = [&seen](const std::string& m) { seen.failedToShow = m; };
    return ad;
}

// Takes two frames, one down and one up, so that a later call is a fresh press.
void PressEscape(TestWorld& world) {
    Input::QueueKey(KeyCode::Escape, true);
    world.Step();
    Input::QueueKey(KeyCode::Escape, false);
    world.Step();
}

// The provider takes ownership. The reference survives the move, as only the pointer changes
// hands, and stays valid until the provider lets the service go.
HouseAdService& Install(HouseAdSettings settings) {
    auto service = std::make_unique<HouseAdService>(std::move(settings));
    HouseAdService& ref = *service;
    AdProvider::Install(std::move(service));
    return ref;
}

TEST(HouseAdServiceTest, EveryFormatAnswersAsTheFillSettingSaysAfterAShortLoad) {
    struct Case {
        HouseAdSettings::Fill fill;
        bool offline;
        std::optional<int> errorCode;  // none: loaded
    };
    const Case cases[] = {{HouseAdSettings::Fill::Fill, false, std::nullopt},
                          {HouseAdSettings::Fill::NoFill, false, AdError::kNoFill},
                          {HouseAdSettings::Fill::Fail, false, AdError::kInternalError},
                          {HouseAdSettings::Fill::Fill, true, AdError::kNetworkError}};
    for (const Case& c : cases) {
        for (AdFormat format :
             {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen}) {
            TestWorld world;
            HouseAdSettings settings;
            settings.fill = c.fill;
            // Being offline wins over the fill setting: the last case asks for Fill and still
            // expects a network error.
            settings.offline = c.offline;
            AdService& service = Install(settings);
            Seen seen;
            auto ad = Watch(service, format, seen);
            ad->Load();
            world.Step();
            EXPECT_EQ(seen.loaded, 0) << "a load takes some time";
            world.StepSeconds(settings.loadSecondsMax + 0.05);
            EXPECT_EQ(ad->IsLoaded(), !c.errorCode);
            EXPECT_EQ(seen.loaded, c.errorCode ? 0 : 1);
            // Stops the test on a mismatch, as reading the code of an absent error below would be
            // undefined.
            ASSERT_EQ(seen.failed.has_value(), c.errorCode.has_value());
            if (c.errorCode) {
                EXPECT_EQ(seen.failed->code, *c.errorCode);
            }
        }
    }
}

TEST(HouseAdServiceTest, ARewardedAdvertRewardsOnlyAfterItsCountdownAndCanBeSkippedAfterTwoSeconds) {
    struct Case {
        double closeAt;  // seconds of real time after it opened
        bool rewarded;
    };
    // Three seconds is past the skip delay but short of the reward; 5.2 is past both.
    for (const Case c : {Case{3, false}, Case{5.2, true}}) {
        TestWorld world;
        HouseAdSettings settings;
        AdService& service = Install(settings);
        Seen seen;
        auto ad = Watch(service, AdFormat::Rewarded, seen);
        ad->Load();
        world.StepSeconds(settings.loadSecondsMax + 0.05);
        ad->Show();
        world.Step();
        EXPECT_EQ(seen.opened, 1);
        PressEscape(world);  // too early: nothing to close with yet
        EXPECT_TRUE(ad->IsShowing());
        world.StepSeconds(c.closeAt);
        // The reward is due while the advert still shows. The same check after closing makes sure
        // that closing neither grants nor repeats it.
        EXPECT_EQ(seen.earned, c.rewarded ? 1 : 0);
        PressEscape(world);
        EXPECT_FALSE(ad->IsShowing());
        EXPECT_EQ(seen.closed, 1);
        EXPECT_EQ(seen.earned, c.rewarded ? 1 : 0);
    }
}

TEST(HouseAdServiceTest, OneFullScreenAdvertAtATimeAndItIsUsedUpByShowing) {
    TestWorld world;
    AdService& service = Install(HouseAdSettings{});
    Seen first, second;
    auto a = Watch(service, AdFormat::Interstitial, first);
    auto b = Watch(service, AdFormat::AppOpen, second);
    a->Load();
    b->Load();
    world.StepSeconds(1.5);
    a->Show();
    b->Show();
    world.Step();
    // The refused advert is not used up: it shows further down without a second Load.
    EXPECT_FALSE(second.failedToShow.empty());
    EXPECT_FALSE(a->IsLoaded());
    // A dropped advert takes its view away with it and reports nothing.
    a.reset();
    world.Step();
    EXPECT_EQ(first.closed, 0);
    b->Show();
    world.Step();
    EXPECT_TRUE(b->IsShowing());
}

}  // namespace
}  // namespace engine

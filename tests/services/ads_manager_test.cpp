/*
 * Drives AdsManager, PauseStack and the app-open classes against a FakeAdService, so a test
 * decides when an advert loads, fails, pays or closes. The fixture hands the service to AdProvider
 * and keeps a raw pointer to it; tests push events in through that pointer and read back load and
 * show counts, callback results and the global time scale. Retries and cool-downs run on stepped
 * frames, while the age of an app-open advert follows engine::Clock, which tests move by hand. An
 * advert has to be reported as loaded before a show call can succeed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/pause_stack.h"
#include "data/data_manager.h"
#include "data/item_id.h"
#include "data/item_stack.h"
#include "data/player_data.h"
#include "framework/event_key.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/services/ad_provider.h"
#include "platform/services/fake_ad_service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "services/ads_manager.h"
#include "services/app_open_ad_launcher.h"
#include "services/app_open_ad_manager.h"
#include "services/fix_ui_banner.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using engine::AdError;
using engine::AdFormat;
using engine::FakeAdService;

// An advert manager on the fake service, with a player record.
class AdsManagerTest : public ::testing::Test {
  protected:
    // The raw pointer is taken before the move, which leaves the unique_ptr empty. The service
    // goes in before AdsManager exists, so the manager's first load requests already land on the
    // fake; the tests count those requests from 1.
    AdsManagerTest() {
        auto service = std::make_unique<FakeAdService>();
        fake = service.get();
        engine::AdProvider::Install(std::move(service));
        engine::BuildObjects([this] {
            data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
            ads = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        });
        world.Step();
    }
    // Loads every kind the manager asked for.
    void LoadAll() {
        fake->Loaded(AdFormat::Interstitial);
        fake->Loaded(AdFormat::Rewarded);
        fake->Loaded(AdFormat::Banner);
    }

    engine::TestWorld world;
    FakeAdService* fake = nullptr;
    DataManager* data = nullptr;
    AdsManager* ads = nullptr;
};

// The wait doubles with each failure in a row and stops growing at 64 s: failure 1 gives 2,
// failure 2 gives 4, failure 3 gives 8, failure 6 gives 64. Each format keeps its own count, and a
// successful load sets it back to 0.
TEST_F(AdsManagerTest, FailedLoadsRetryAfterTwoFourAndEightSecondsAndASuccessResetsTheCount) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        // One record serves this format through all its reloads, so its load count grows on the
        // same pointer: 1 at the start, 4 after three failures and their retries.
        FakeAdService::Record* r = fake->Find(format);
        ASSERT_EQ(r->loads, 1);
        for (int failure = 1; failure <= 3; ++failure) {
            fake->FailLoad(format, AdError::kNoFill);
            const double delay = AdsManager::RetryDelay(failure);
            EXPECT_EQ(delay, failure == 1 ? 2 : failure == 2 ? 4 : 8);
            // The two waits straddle the due moment. For failure 1 they end 1.9 s and 2.1 s after
            // the failed load, so a retry that comes early or late by more than a tenth of a
            // second is caught.
            world.StepSeconds(delay - 0.1);
            EXPECT_EQ(r->loads, failure) << "too early after failure " << failure;
            world.StepSeconds(0.2);
            EXPECT_EQ(r->loads, failure + 1) << "no reload after failure " << failure;
        }
        EXPECT_EQ(
            format == AdFormat::Interstitial ? ads->InterstitialRetryAttempt() : ads->RewardedRetryAttempt(),
            3);
        fake->Loaded(format);
        EXPECT_EQ(
            format == AdFormat::Interstitial ? ads->InterstitialRetryAttempt() : ads->RewardedRetryAttempt(),
            0);
    }
    EXPECT_EQ(AdsManager::RetryDelay(6), 64);
    // A plain doubling would give 2 to the power 40 here, beyond a 32-bit integer, so a long run
    // of failures must hit the cap as well.
    EXPECT_EQ(AdsManager::RetryDelay(40), 64);
}

// The time scale the game had before comes back, whatever it was (a settings popup holds 0).
TEST_F(AdsManagerTest, AFullScreenAdvertPausesPlayAndRestoresTheTimeScaleItFound) {
    // The value 0 covers play that was paused already: closing the advert must leave it paused and
    // not force the scale to 1.
    for (float before : {1.0f, 0.0f, 0.5f}) {
        fake->Loaded(AdFormat::Interstitial);
        engine::Time::SetTimeScale(before);
        int completed = 0;
        ASSERT_TRUE(ads->ShowInterstitial("CheckPoint", [&] { ++completed; }));
        EXPECT_TRUE(ads->IsInterShowing());
        EXPECT_EQ(engine::Time::timeScale(), 0);
        EXPECT_TRUE(engine::Input::ControlsHeld());
        const float gameTime = engine::Time::time();
        // StepSeconds counts unscaled time, so this wait ends even though the time scale is 0.
        world.StepSeconds(1);
        EXPECT_EQ(engine::Time::time(), gameTime) << "game time ran under the advert";
        EXPECT_EQ(completed, 0);
        fake->Close(AdFormat::Interstitial);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(engine::Time::timeScale(), before);
        EXPECT_FALSE(engine::Input::ControlsHeld());
        EXPECT_FALSE(ads->IsInterShowing());
        EXPECT_EQ(fake->Find(AdFormat::Interstitial)->loads, 2) << "the next advert is asked for at once";
        // Puts the count back to 1, so that the next pass can again expect exactly 2 after its
        // close.
        fake->Find(AdFormat::Interstitial)->loads = 1;
        // Game time stood still under the advert, so this holds whether the stamp was taken at the
        // opening or at the close.
        EXPECT_FLOAT_EQ(ads->TimeShow(), engine::Time::time());
    }
    engine::Time::SetTimeScale(1);
    // Nothing loaded: the caller goes on at once.
    int completed = 0;
    // The last close asked for another advert, but no load was reported for it. ShowInterstitial
    // then returns false and still runs the callback, so a caller may put its next step there
    // without checking the result.
    EXPECT_FALSE(ads->ShowInterstitial("WinGame", [&] { ++completed; }));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(PauseStack::IsPaused());
}

// Each Push returns a token that Release takes back. The scale to restore is the 0.75 seen by the
// first Push, because the second one already finds 0. The flag says whether that request also
// holds the controls, which are freed separately from the pause.
TEST(PauseStackTest, RequestsEndInAnyOrderAndTheLastOutRestoresWhatWasBeforeTheFirst) {
    engine::TestWorld world;
    engine::Time::SetTimeScale(0.75f);
    const int advert = PauseStack::Push(true);
    const int popup = PauseStack::Push(false);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    PauseStack::Release(advert);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the popup still pauses";
    EXPECT_FALSE(engine::Input::ControlsHeld()) << "only the advert held the controls";
    // A token released twice must have no further effect: the popup's request is still open and is
    // ended by its own token.
    PauseStack::Release(advert);
    PauseStack::Release(popup);
    EXPECT_EQ(engine::Time::timeScale(), 0.75f);
    EXPECT_FALSE(PauseStack::IsPaused());
}

// The caller gets one answer per request, checked after the close: true if the reward was earned
// before it, false if the advert was closed early. A request that cannot show is answered with
// false inside the call itself.
TEST_F(AdsManagerTest, ARewardedAdvertPaysOnlyWhenWatchedToTheEndAndOnlyOnce) {
    struct Case {
        bool earn;
        bool expected;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        fake->Loaded(AdFormat::Rewarded);
        std::vector<bool> results;
        ads->ShowRewarded([&](bool earned) { results.push_back(earned); },
                          GameEvent::Create("rewarded_video").Add("placement", "revive"), "revive");
        EXPECT_TRUE(ads->IsRewardShowing());
        // A second request while one shows gets false at once and leaves the first alone.
        bool second = true;
        ads->ShowRewarded([&](bool earned) { second = earned; });
        EXPECT_FALSE(second);
        EXPECT_TRUE(ads->IsRewardShowing());
        if (c.earn) fake->EarnReward(AdFormat::Rewarded);
        fake->Close(AdFormat::Rewarded);
        // The request is finished by now, so this report must neither add a second result nor turn
        // a paid reward into false.
        fake->FailShow(AdFormat::Rewarded);  // a late failure report pays nothing more
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.expected);
        EXPECT_FALSE(ads->IsRewardShowing());
    }
    // Nothing loaded.
    bool result = true;
    ads->ShowRewarded([&](bool earned) { result = earned; });
    EXPECT_FALSE(result);
}

// The last argument ties the callback to an owner object. Once the owner is destroyed the callback
// is skipped, which protects captures that died with the screen, yet the close must still clear
// the showing flag and release the pause.
TEST_F(AdsManagerTest, ARewardReachesOnlyACallerThatStillLives) {
    fake->Loaded(AdFormat::Rewarded);
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    auto* owner = screen->AddComponent<engine::RectTransform>();
    int calls = 0;
    ads->ShowRewarded([&](bool) { ++calls; }, std::nullopt, "spin", owner);
    engine::Destroy(screen);
    // One frame passes between Destroy and the reward, so the owner is gone when the advert ends.
    world.Step();
    fake->EarnReward(AdFormat::Rewarded);
    fake->Close(AdFormat::Rewarded);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ads->IsRewardShowing());
    EXPECT_FALSE(PauseStack::IsPaused());
}

// The item is added to the player record after the adverts have loaded, so the manager has to see
// the purchase without a restart. The interstitial is ready and would show otherwise; the refusal
// still runs the callback to let the game go on.
TEST_F(AdsManagerTest, RemoveAdsBoughtMidRunSilencesInterstitialsAtOnceButNotTheBannerOrRewards) {
    LoadAll();
    data->GetPlayerData().AddItem(ItemStack(ItemID::REMOVEADS, 1));
    EXPECT_TRUE(ads->IsRemoveInterstitialAd());
    int completed = 0;
    EXPECT_FALSE(ads->ShowInterstitial("WinGame", [&] { ++completed; }));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(fake->Find(AdFormat::Interstitial)->shows, 0);
    ads->ShowBanner(true);
    // Asking for a banner that is already up must not show it a second time, so the count stays at
    // 1.
    ads->ShowBanner(true);
    EXPECT_EQ(fake->Find(AdFormat::Banner)->shows, 1);
    EXPECT_EQ(ads->GetBannerHeight(), 150);
    // An empty callback is accepted: the advert shows although nobody waits for the result.
    ads->ShowRewarded(nullptr);
    EXPECT_TRUE(ads->IsRewardShowing());
}

TEST_F(AdsManagerTest, TheFixedRectangleRisesAboveTheBannerAndTheScalerGrowsByItsHeight) {
    engine::Input::SetScreenSize(1080, 1920);
    LoadAll();
    FixUIBanner* fix = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    engine::BuildObjects([&] {
        auto* canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
        auto* area = engine::RectTransform::Create("Safe", canvas);
        fix = area->gameObject()->AddComponent<FixUIBanner>();
    });
    ads->ShowBanner(true);
    world.StepSeconds(3.1);
    EXPECT_FLOAT_EQ(fix->rectTransform->anchorMin().y, 0.078125f);
    EXPECT_FLOAT_EQ(fix->rectTransform->anchorMax().y, 1);
    EXPECT_FLOAT_EQ(scaler->referenceResolution.y, 1080 + 150);
    EXPECT_FLOAT_EQ(scaler->referenceResolution.x, 1920);
}

// App-open adverts on the same fake.
class AppOpenTest : public AdsManagerTest {
  protected:
    // The base constructor has already built AdsManager. Initialisation is finished by hand and
    // two frames run before Instance() is read, so the manager is fetched after the launcher has
    // had time to act.
    AppOpenTest() {
        engine::Clock::SetFake(engine::DateTime::FromCivil(2026, 12, 23, 9, 0, 0));
        engine::BuildObjects([this] {
            launcher = engine::GameObject::Create("AppOpenAdLauncher")->AddComponent<AppOpenAdLauncher>();
        });
        fake->FinishInitialize();
        world.Step(2);
        manager = AppOpenAdManager::Instance();
    }
    // Looked up on each use because an app-open load makes a new record; a kept pointer would go
    // on showing the counts and unit of an earlier advert.
    FakeAdService::Record* AppOpen() { return fake->Find(AdFormat::AppOpen); }

    AppOpenAdLauncher* launcher = nullptr;
    AppOpenAdManager* manager = nullptr;
};

// A failed tier moves on to the next one at once, with no frame between, so three failures in a
// row name three units. After the third the manager waits: nothing new at 4.9 s, and a request for
// the first tier by 5.1 s.
TEST_F(AppOpenTest, ThreeFailedTiersThenANewSeriesFromTheFirstAfterFiveSeconds) {
    std::vector<std::string> units;
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(AppOpen(), nullptr);
        units.push_back(AppOpen()->unitId);
        fake->FailLoad(AdFormat::AppOpen, AdError::kNoFill);
    }
    EXPECT_EQ(units, (std::vector<std::string>{manager->ID_TIER_1, manager->ID_TIER_2, manager->ID_TIER_3}));
    const size_t made = fake->records().size();
    world.StepSeconds(4.9);
    EXPECT_EQ(fake->records().size(), made);
    world.StepSeconds(0.2);
    ASSERT_EQ(fake->records().size(), made + 1);
    EXPECT_EQ(AppOpen()->unitId, manager->ID_TIER_1);
}

// The automatic show is skipped while the interstitial is up and is not made up for when that one
// closes. The advert stays loaded and is used on the next resume, here 3 s later and so past the
// two-second gap.
TEST_F(AppOpenTest, TheFirstLoadShowsOnceButNeverOverAnotherAdvert) {
    fake->Loaded(AdFormat::Interstitial);
    ASSERT_TRUE(ads->ShowInterstitial("StartGame"));
    fake->Loaded(AdFormat::AppOpen);
    EXPECT_EQ(AppOpen()->shows, 0) << "shown over the interstitial";
    fake->Close(AdFormat::Interstitial);
    EXPECT_FALSE(PauseStack::IsPaused());
    // Later loads show only on resume.
    world.StepSeconds(3);
    launcher->OnApplicationPause(true);
    EXPECT_EQ(AppOpen()->shows, 0) << "going to the background never shows";
    launcher->OnApplicationPause(false);
    EXPECT_EQ(AppOpen()->shows, 1);
    EXPECT_TRUE(PauseStack::IsPaused());
}

TEST_F(AppOpenTest, ResumeRulesTwoSecondsAfterAnAdvertAndFourHoursOfFreshness) {
    fake->Loaded(AdFormat::AppOpen);  // the first open shows
    ASSERT_EQ(AppOpen()->shows, 1);
    AppOpen()->ad->onOpening();
    fake->Close(AdFormat::AppOpen);
    // The automatic show is used up, so this second advert stays ready and its show count remains
    // 0 until a resume.
    fake->Loaded(AdFormat::AppOpen);
    // Within 2 s of an interstitial closing: nothing.
    fake->Loaded(AdFormat::Interstitial);
    ads->ShowInterstitial("CheckPoint");
    fake->Close(AdFormat::Interstitial);
    world.StepSeconds(1);
    launcher->OnApplicationPause(false);
    EXPECT_EQ(AppOpen()->shows, 0);
    // Now 2.5 s have passed since the interstitial closed, so the gap no longer blocks and the
    // refusals below come from the advert's age alone.
    world.StepSeconds(1.5);
    // Stale after 4 hours.
    engine::Clock::Advance(4 * 3600 + 1);
    EXPECT_FALSE(manager->IsAdAvailable());
    EXPECT_FALSE(manager->ShowAdIfAvailable());
    // The age was 14401 s, one second over the limit; going back two makes it 14399 s, and the
    // same advert may show again.
    engine::Clock::Advance(-2);
    launcher->OnApplicationPause(false);
    EXPECT_EQ(AppOpen()->shows, 1);
}

}  // namespace
}  // namespace game

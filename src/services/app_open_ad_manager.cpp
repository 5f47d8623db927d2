/*
 * Runs the life of one app-open advert as a cycle: request, hold, show, discard, request again. A
 * request walks the tiers until one loads; when all three fail, a deadline is set that the frame
 * callback picks up. A loaded advert moves from the loading slot to the ready slot, and closing it
 * or failing to show it ends the pause and starts the next request. Adverts leave their slots
 * through a retired list, which is emptied at the start of the next frame.
 */
#include "services/app_open_ad_manager.h"

#include <fmt/format.h>

#include <utility>

#include "app/event_log.h"
#include "app/pause_stack.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/ad.h"
#include "platform/services/ad_provider.h"
#include "platform/services/ad_service.h"
#include "services/ads_manager.h"

namespace game {

namespace {
bool OtherAdvertShowing() {
    if (!AdsManager::HasInstance()) return false;
    const AdsManager* ads = AdsManager::Instance();
    return ads->IsInterShowing() || ads->IsRewardShowing();
}
}  // namespace

AppOpenAdManager::AppOpenAdManager() : resumeFromAds(OtherAdvertShowing()) {
    retired.reserve(4);
}

// At the engine's end: its pause requests go with it.
AppOpenAdManager::~AppOpenAdManager() = default;

AppOpenAdManager* AppOpenAdManager::Instance() {
    if (!engine::Engine::Exists()) return nullptr;
    return &engine::Engine::Current().GetService<AppOpenAdManager>();
}

void AppOpenAdManager::OnBeginFrame() {
    // Emptied before the reload check, so an advert retired by the LoadAd call below lasts until
    // the next frame.
    retired.clear();
    if (reloadAtMicros >= 0 && engine::Time::unscaledMicros() >= reloadAtMicros) {
        // Disarmed first, so one deadline gives one load; another full round of failures sets it
        // again.
        reloadAtMicros = -1;
        LoadAd();
    }
}

void AppOpenAdManager::Retire(std::unique_ptr<engine::Ad>& slot) {
    // Moving the pointer out leaves the slot null, which the rest of the class reads as no advert.
    if (slot) retired.push_back(std::move(slot));
}

void AppOpenAdManager::EndPause() {
    PauseStack::Release(pauseTicket);
    // Zero means no pause is held, so calling this twice does not release the same ticket again.
    pauseTicket = 0;
}

void AppOpenAdManager::LoadAd() {
    engine::Log::Debug("[GameAppOpenAds]");
    LoadForTier();
}

void AppOpenAdManager::LoadForTier() {
    const std::string& unit = tierIndex == 2 ? ID_TIER_2 : tierIndex == 3 ? ID_TIER_3 : ID_TIER_1;
    if (engine::Log::DebugEnabled())
        engine::Log::Debug("Start request Open App Ads Tier " + std::to_string(tierIndex));
    // A request still in flight is given up here, so there is one current request at a time.
    Retire(loading);
    loading = engine::AdProvider::Service().Create(engine::AdFormat::AppOpen, unit);
    // The handlers are attached before Load, so a result that arrives during that call is not
    // missed.
    loading->onLoaded = [this] { OnLoaded(); };
    loading->onFailedToLoad = [this](const engine::AdError& e) { OnFailedToLoad(e.code, e.message); };
    loading->Load();
}

void AppOpenAdManager::OnLoaded() {
    Retire(ad);
    // Only ownership moves: the advert object stays alive while its own loaded handler is running.
    ad = std::move(loading);
    tierIndex = 1;
    loadTime = engine::Clock::Now();
    if (!firstOpenShown && ConfigOpenApp) {
        // Set before the checks below, so a first show that is skipped is not tried again by a
        // later load.
        firstOpenShown = true;
        // The first load of a run shows at once, but never over another advert nor right after one.
        const bool recent = AdsManager::HasInstance() && AdsManager::Instance()->TimeShow() > 0 &&
                            engine::Time::time() - AdsManager::Instance()->TimeShow() < 2;
        // The time of the last advert starts at 0, so the test for above 0 keeps the first two
        // seconds of play from counting as just after one.
        if (OtherAdvertShowing() || recent) {
            engine::Log::Debug(
                "[GameAppOpenAds]: first open ad skipped, another ad is or was just on screen");
        } else {
            showPosition = "open";
            ShowAdIfAvailable();
        }
    }
}

void AppOpenAdManager::OnFailedToLoad(int code, const std::string& message) {
    if (engine::Log::DebugEnabled())
        engine::Log::Debug(fmt::format("Failed to load the ad. (reason: {0}), tier {1}",
                                       message.empty() ? std::to_string(code) : message, tierIndex));
    Retire(loading);
    ++tierIndex;
    // Failures at tiers 1, 2 and 3 raise the index to 2, 3 and then 4, which ends the round. The
    // index returns to 1 and the reload falls due 5,000,000 microseconds later.
    if (tierIndex < 4) {
        LoadForTier();
        return;
    }
    tierIndex = 1;
    reloadAtMicros = engine::Time::unscaledMicros() + static_cast<int64_t>(kReloadSeconds * 1e6f);
}

bool AppOpenAdManager::IsAdAvailable() const {
    // The age is in seconds: 14,399 s is just under 4 hours and still usable, 14,400 s is not.
    return ad != nullptr && (engine::Clock::Now() - loadTime) / 3600.0 < kFreshHours;
}

bool AppOpenAdManager::ShowAdIfAvailable() {
    // Written before the availability check, so requests that cannot be met are counted too.
    EventLog::Write("ad_request", {{"type", "app_open"}, {"position", showPosition}});
    if (!IsAdAvailable() || isShowingAd) {
        if (engine::Log::DebugEnabled())
            engine::Log::Debug(
                fmt::format("[GameAppOpenAds]: don't Show IsAdAvailable: {0} and isShowingAd: {1}",
                            IsAdAvailable(), isShowingAd));
        EventLog::Write("ad_result",
                        {{"type", "app_open"}, {"position", showPosition}, {"result", "nofill"}});
        return false;
    }
    ad->onClosed = [this] { OnClosed(); };
    ad->onFailedToShow = [this](const std::string& message) { OnFailedToPresent(message); };
    ad->onOpening = [this] {
        engine::Log::Debug("Displayed app open ad");
        isShowingAd = true;
    };
    ad->onImpression = [] { engine::Log::Debug("Recorded ad impression"); };
    ad->onPaid = [](const std::string& currency, double value) {
        engine::Log::Debug(fmt::format("Received paid event. (currency: {0}, value: {1}", currency, value));
    };
    // A ticket left from an earlier show is released before the field is overwritten; otherwise
    // that pause could no longer be ended.
    EndPause();
    // Pushed before Show, so a close or failure reported during that call finds the ticket to
    // release.
    pauseTicket = PauseStack::Push(true);
    ad->Show();
    EventLog::Write("ad_show", {{"type", "app_open"}, {"position", showPosition}});
    return true;
}

void AppOpenAdManager::OnClosed() {
    engine::Log::Debug("Closed app open ad");
    EventLog::Write("ad_result", {{"type", "app_open"}, {"position", showPosition}, {"result", "closed"}});
    EndPause();
    Retire(ad);
    isShowingAd = false;
    LoadAd();
}

void AppOpenAdManager::OnFailedToPresent(const std::string& message) {
    engine::Log::Debug("Failed to present the ad (reason: " + message + ")");
    EventLog::Write("ad_result", {{"type", "app_open"}, {"position", showPosition}, {"result", "failed"}});
    EndPause();
    // An advert that failed to show is dropped like a closed one, and a new one is requested.
    Retire(ad);
    isShowingAd = false;
    LoadAd();
}

}  // namespace game

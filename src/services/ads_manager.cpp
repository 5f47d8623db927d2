/*
 * Loads, shows and reports three kinds of advert: interstitial, rewarded and banner. Each is
 * created, given its handlers and loaded on waking; a show call then either starts a loaded advert
 * or answers the caller at once. For the two full-screen kinds, the show call stores the callback,
 * raises a showing flag and takes a pause ticket, and the closing or failure handler undoes all
 * three, logs the result and loads the next advert. They share one pause ticket and one timeShow.
 * The banner pauses nothing and simply follows the last request to show or hide it.
 */
#include "services/ads_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/event_log.h"
#include "app/pause_stack.h"
#include "data/data_manager.h"
#include "data/item_id.h"
#include "data/player_data.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/ad.h"
#include "platform/services/ad_provider.h"
#include "platform/services/ad_service.h"
#include "platform/tween/tween.h"
#include "services/game_appsflyer.h"
#include "services/game_firebase.h"

namespace game {

namespace {

// The tag of the advertising service's lines; a line is only built when it goes somewhere (load
// failures repeat every few seconds without fill).
void SdkLog(std::string_view line) {
    if (engine::Log::DebugEnabled()) engine::Log::Debug("[HouseAds] " + std::string(line));
}
void SdkLog(std::string_view line, std::string_view detail) {
    if (engine::Log::DebugEnabled())
        engine::Log::Debug("[HouseAds] " + std::string(line) + std::string(detail));
}
void SdkLog(std::string_view line, int code) {
    // The number is turned into text only when debug lines are enabled.
    if (engine::Log::DebugEnabled()) SdkLog(line, std::to_string(code));
}

}  // namespace

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

// Doubles the wait in seconds with each failure in a row, up to a ceiling: attempt 1 waits 2,
// attempt 3 waits 8, and attempt 6 or later waits 64.
float AdsManager::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(6, attempt)));
}

// Handlers are attached before each Load, so an answer that arrives during the call is not missed.
void AdsManager::OnAwake() {
    engine::AdService& sdk = engine::AdProvider::Service();
    sdk.Initialize([](const std::vector<engine::AdapterStatus>& adapters) {
        for (const engine::AdapterStatus& a : adapters) {
            engine::Log::Debug("Adapter: " + a.name + (a.state == 1 ? " is initialized." : " not ready."));
        }
    });
    m_RewardedAd = sdk.Create(engine::AdFormat::Rewarded, RewardedAdUnitId);
    SubscribeRewarded();
    m_RewardedAd->Load();
    m_Interstitial = sdk.Create(engine::AdFormat::Interstitial, InterstitialAdUnitId);
    SubscribeInterstitial();
    m_Interstitial->Load();
    m_BannerView = sdk.Create(engine::AdFormat::Banner, BannerAdUnitId);
    SubscribeBanner();
    LoadBanner();
    isBannerShowing = false;
}

void AdsManager::Start() {
    ReadRemoveAds();
}

void AdsManager::OnEnable() {
    EventDispatcher::AddListener(this, &AdsManager::HalderIteamChange);
}

void AdsManager::OnDisable() {
    EventDispatcher::RemoveListener(this, &AdsManager::HalderIteamChange);
}

// The retries go first because their delayed calls capture this and would load an advert. The
// pause is released here too, since no closing handler will do it once the adverts are gone.
void AdsManager::OnDestroy() {
    interstitialRetry.Kill();
    rewardedRetry.Kill();
    EndPause();
    m_Interstitial.reset();
    m_RewardedAd.reset();
    m_BannerView.reset();
    Singleton<AdsManager>::OnDestroy();
}

// Buying the remove-adverts item acts at once, not at the next start.
void AdsManager::HalderIteamChange(const EventKey::IteamChange& e) {
    if (e.itemID == ItemID::REMOVEADS) ReadRemoveAds();
}

// Without a data manager the previous answer stands. Otherwise any amount above zero counts as
// owned, and an amount back at zero turns adverts on again.
void AdsManager::ReadRemoveAds() {
    if (!DataManager::HasInstance()) return;
    hasRemoveAds =
        DataManager::Instance()->GetPlayerData().GetItemSaveByItemId(ItemID::REMOVEADS).Amount() > 0;
}

int AdsManager::LevelMap() const {
    return DataManager::HasInstance() ? DataManager::Instance()->GetPlayerData().LevelMap : 0;
}

void AdsManager::LogToAnalytics(const GameEvent& gameEvent) {
    GameFirebase::LogEvent(gameEvent);
    if (GameAppsflyer::HasInstance()) GameAppsflyer::Instance()->LogEvent(gameEvent);
}

// Zero means no ticket is held. Both show paths call this before pushing a new pause, so the
// manager never loses track of an older ticket.
void AdsManager::EndPause() {
    PauseStack::Release(pauseTicket);
    pauseTicket = 0;
}

const char* AdsManager::NotReadyResult(bool lastLoadNoFill) const {
    return lastLoadNoFill ? "nofill" : "failed";
}

// Returns true only when an advert was started, and onCompleted then waits until it closes or
// fails to show. In every other case onCompleted runs before the function returns false, so the
// caller's flow continues either way.
bool AdsManager::ShowInterstitial(std::string_view position, std::function<void()> onCompleted) {
    const std::string place(position);
    EventLog::Write("ad_request", {{"type", "interstitial"}, {"position", place}});
    if (!position.empty()) {
        LogToAnalytics(
            GameEvent::Create("Interstitial_show").Add("level", LevelMap()).Add("placement", place));
    }
    const char* result = nullptr;
    // Tested before readiness, so an owner of the item gets "nofill" even while an advert is
    // loaded.
    if (hasRemoveAds) {
        result = "nofill";
    } else if (isInterShowing) {
        SdkLog(" Interstitial Ad is showing");
        result = "failed";
    } else if (m_Interstitial && m_Interstitial->IsLoaded()) {
        SdkLog("Show Inter");
        // Callback, position, flag and pause are all set before Show, because the handlers read
        // them and may run as soon as it is called. The callback is moved only in this branch, so
        // the refusals below can still run it.
        interCallback = std::move(onCompleted);
        interPosition = place;
        isInterShowing = true;
        EndPause();
        pauseTicket = PauseStack::Push(true);
        m_Interstitial->Show();
        EventLog::Write("ad_show", {{"type", "interstitial"}, {"position", place}});
        return true;
    } else {
        SdkLog("Inter not ready");
        result = NotReadyResult(interLastNoFill);
    }
    EventLog::Write("ad_result", {{"type", "interstitial"}, {"position", place}, {"result", result}});
    if (onCompleted) onCompleted();
    return false;
}

void AdsManager::SubscribeInterstitial() {
    engine::Ad& ad = *m_Interstitial;
    ad.onLoaded = [this] {
        SdkLog("Inter Loaded");
        // A successful load starts the waiting times over, so the next failure waits 2 seconds
        // again.
        interstitialRetryAttempt = 0;
    };
    ad.onFailedToLoad = [this](const engine::AdError& error) {
        SdkLog("Interstitial failed to load with error code:", error.code);
        interLastNoFill = error.code == engine::AdError::kNoFill;
        ++interstitialRetryAttempt;
        // Keeps a single retry pending, however many failures are reported.
        interstitialRetry.Kill();
        // The attempt was counted just above, so the first failure passes 1. The wait runs in real
        // time, not game time.
        interstitialRetry = engine::DelayedCall(RetryDelay(interstitialRetryAttempt), [this] {
                                if (m_Interstitial) m_Interstitial->Load();
                            }).SetRealtime();
    };
    // Common ending of an interstitial. The flag and the pause are cleared before the callback, so
    // the caller resumes in an unpaused state and may ask for another advert; the reload comes
    // last.
    auto finish = [this](const char* result) {
        timeShow = engine::Time::time();
        isInterShowing = false;
        EndPause();
        EventLog::Write("ad_result",
                        {{"type", "interstitial"}, {"position", interPosition}, {"result", result}});
        // Emptied before the call, so a callback stored by a new show request made inside it is
        // not wiped afterwards.
        if (auto callback = std::move(interCallback)) {
            interCallback = nullptr;
            callback();
        }
        if (m_Interstitial) m_Interstitial->Load();
    };
    ad.onClosed = [this, finish] {
        SdkLog("Interstitial dismissed");
        finish("closed");
    };
    ad.onFailedToShow = [this, finish](const std::string& message) {
        SdkLog("Interstitial failed to display with error code: :", message);
        // A failure reported after the advert has already ended is ignored; it would log a second
        // result.
        if (isInterShowing) finish("failed");
    };
}

// The callback receives true only when a reward was earned and the advert then closed. A request
// made while another rewarded advert runs, or before one is loaded, gets false at once and leaves
// any running advert's callback alone.
void AdsManager::ShowRewarded(RewardCallback callback, std::optional<GameEvent> gEvt,
                              std::string_view adPosition, const engine::Component* owner) {
    const std::string place(adPosition);
    EventLog::Write("ad_request", {{"type", "rewarded"}, {"position", place}});
    if (gEvt) {
        gEvt->Add("level", LevelMap());
        LogToAnalytics(*gEvt);
    }
    if (isRewardShowing) {
        engine::Log::Debug("[GameAds] Reward Ad is showing");
        EventLog::Write("ad_result", {{"type", "rewarded"}, {"position", place}, {"result", "failed"}});
        if (callback) callback(false);
        return;
    }
    if (m_RewardedAd && m_RewardedAd->IsLoaded()) {
        SdkLog("Reward Showing");
        rewardCallBack = std::move(callback);
        // The flag separates a caller that gave no owner from one whose owner has since been
        // destroyed; the weak reference is empty in both cases.
        rewardHasOwner = owner != nullptr;
        rewardOwner = const_cast<engine::Component*>(owner);
        rewardPosition = place;
        // Cleared before Show so that a reward from an earlier advert cannot count for this one.
        receiveReward = false;
        isRewardShowing = true;
        EndPause();
        pauseTicket = PauseStack::Push(true);
        m_RewardedAd->Show();
        EventLog::Write("ad_show", {{"type", "rewarded"}, {"position", place}});
        return;
    }
    receiveReward = false;
    isRewardShowing = false;
    EventLog::Write(
        "ad_result",
        {{"type", "rewarded"}, {"position", place}, {"result", NotReadyResult(rewardLastNoFill)}});
    if (callback) callback(false);
    SdkLog("Reward not ready");
}

void AdsManager::SubscribeRewarded() {
    engine::Ad& ad = *m_RewardedAd;
    ad.onLoaded = [this] {
        SdkLog("Rewarded ad loaded");
        rewardedRetryAttempt = 0;
    };
    ad.onFailedToLoad = [this](const engine::AdError& error) {
        SdkLog("Rewarded ad failed to load with error code: ", error.code);
        rewardLastNoFill = error.code == engine::AdError::kNoFill;
        ++rewardedRetryAttempt;
        rewardedRetry.Kill();
        rewardedRetry = engine::DelayedCall(RetryDelay(rewardedRetryAttempt), [this] {
                            if (m_RewardedAd) m_RewardedAd->Load();
                        }).SetRealtime();
    };
    ad.onOpening = [] { SdkLog("Rewarded ad displayed"); };
    ad.onEarnedReward = [this] {
        // Only notes the reward; the callback is paid on closing. A reward reported while nothing
        // is showing is dropped.
        if (isRewardShowing) receiveReward = true;
        SdkLog("Rewarded ad received reward");
    };
    // The callback is taken out before it runs, so a second close (or a close after a failure)
    // never pays again; a caller that died meanwhile is not called at all.
    auto takeCallback = [this]() -> RewardCallback {
        RewardCallback callback = std::move(rewardCallBack);
        rewardCallBack = nullptr;
        // With an owner given and now destroyed, the callback is dropped; with no owner given, it
        // is kept.
        if (rewardHasOwner && !rewardOwner.Get()) callback = nullptr;
        rewardHasOwner = false;
        rewardOwner.Reset();
        return callback;
    };
    ad.onClosed = [this, takeCallback] {
        SdkLog("Rewarded ad dismissed");
        // A second close, or a close after a failure to show, stops here before logging or
        // reloading.
        if (!isRewardShowing) return;
        timeShow = engine::Time::time();
        EndPause();
        const bool earned = receiveReward;
        EventLog::Write(
            "ad_result",
            {{"type", "rewarded"}, {"position", rewardPosition}, {"result", earned ? "rewarded" : "closed"}});
        // Runs while isRewardShowing is still true, so a ShowRewarded called from inside it is
        // refused with false. That keeps the two resets below from wiping the state of a new
        // advert.
        if (RewardCallback callback = takeCallback()) callback(earned);
        receiveReward = false;
        isRewardShowing = false;
        if (m_RewardedAd) m_RewardedAd->Load();
    };
    ad.onFailedToShow = [this, takeCallback](const std::string& message) {
        SdkLog("Rewarded ad failed to display with error code: ", message);
        if (!isRewardShowing) return;
        timeShow = engine::Time::time();
        // Here the flags are cleared before the callback, so a new request made inside it passes
        // the busy test and depends only on whether an advert is loaded.
        isRewardShowing = false;
        receiveReward = false;
        EndPause();
        EventLog::Write("ad_result",
                        {{"type", "rewarded"}, {"position", rewardPosition}, {"result", "failed"}});
        if (RewardCallback callback = takeCallback()) callback(false);
        if (m_RewardedAd) m_RewardedAd->Load();
    };
}

void AdsManager::SubscribeBanner() {
    engine::Ad& ad = *m_BannerView;
    ad.onLoaded = [this] {
        SdkLog("Banner ad loaded");
        // The service shows what it loads; the manager keeps it off the screen until asked.
        if (isBannerShowing && m_BannerView && !m_BannerView->IsShowing()) {
            m_BannerView->Show();
            EventLog::Write("ad_show", {{"type", "banner"}, {"position", "bottom"}});
        }
    };
    // Only logs the outcome; unlike the full-screen kinds, no retry is scheduled here.
    ad.onFailedToLoad = [](const engine::AdError& error) {
        SdkLog("Banner ad failed to load with error code: ", error.code);
        EventLog::Write("ad_result",
                        {{"type", "banner"},
                         {"position", "bottom"},
                         {"result", error.code == engine::AdError::kNoFill ? "nofill" : "failed"}});
    };
    ad.onOpening = [] { SdkLog("Banner ad Opended"); };
    ad.onClosed = [] { SdkLog("Banner ad Closed"); };
}

void AdsManager::LoadBanner() {
    if (m_BannerView) m_BannerView->Load();
}

// Repeating the current state does nothing and logs nothing. The wish is stored even without a
// banner view.
void AdsManager::ShowBanner(bool show) {
    if (show == isBannerShowing) return;
    isBannerShowing = show;
    EventLog::Write("ad_request", {{"type", "banner"}, {"position", show ? "show" : "hide"}});
    if (!m_BannerView) return;
    if (show) {
        SdkLog("Banner ad showed");
        m_BannerView->Show();
        // A banner that is not loaded yet may not appear now; the loaded handler then shows it and
        // logs "ad_show" instead.
        if (m_BannerView->IsShowing())
            EventLog::Write("ad_show", {{"type", "banner"}, {"position", "bottom"}});
    } else {
        SdkLog("Banner ad hided");
        m_BannerView->Hide();
    }
}

float AdsManager::GetBannerHeight() const {
    // Zero while the banner is not wanted, so a layout using this height reserves no room for a
    // hidden one.
    return isBannerShowing && m_BannerView ? m_BannerView->HeightInPixels() : 0;
}

}  // namespace game

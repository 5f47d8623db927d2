#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "platform/core/weak_ref.h"
#include "platform/tween/tween_handle.h"
#include "services/game_event.h"

namespace engine {
class Ad;
struct AdError;
}  // namespace engine

namespace game {

namespace EventKey {
struct IteamChange;
}

// The one way the game shows adverts: interstitials at fixed points of the flow, rewarded adverts
// whose callback says whether the reward was earned, and the bottom banner. Keeps one advert of
// each kind loaded (reloading after failures with growing delays) and logs the advert-request
// events. Play pauses while a full-screen advert is on screen.
class AdsManager final : public Singleton<AdsManager> {
  public:
    using RewardCallback = std::function<void(bool earned)>;

    // Account settings of the advertising service.
    std::string InterstitialAdUnitId = "0a1b2c3d4e5f6071";
    std::string RewardedAdUnitId = "8192a3b4c5d6e7f8";
    std::string BannerAdUnitId = "f0e1d2c3b4a59687";
    // Dots per inch of the screen (dp conversions).
    float screenDpi = 96;

    bool IsInterShowing() const { return isInterShowing; }
    // Seconds of game time when the last interstitial or rewarded advert closed or failed to show.
    float TimeShow() const { return timeShow; }
    bool IsRewardShowing() const { return isRewardShowing; }
    bool IsBannerShowing() const { return isBannerShowing; }
    bool IsRemoveInterstitialAd() const { return hasRemoveAds; }

    // Shows an interstitial at the named call site (empty: none). True when one was put on screen:
    // `onCompleted` then runs when it closes or fails to show. False otherwise, `onCompleted`
    // having run already.
    bool ShowInterstitial(std::string_view position, std::function<void()> onCompleted = nullptr);
    // Shows a rewarded advert; `callback(true)` exactly when it was watched to the end, false in
    // every other case. `gEvt` (may be absent) gets "level" and goes to both analytics services.
    // With an `owner`, the result reaches the callback only while the owner still lives (a
    // screen closed meanwhile gets nothing). The callback runs at most once.
    void ShowRewarded(RewardCallback callback, std::optional<GameEvent> gEvt = std::nullopt,
                      std::string_view adPosition = {}, const engine::Component* owner = nullptr);
    void ShowBanner(bool show);
    // Banner height in screen pixels while it is shown, else 0.
    float GetBannerHeight() const;
    float ConvertDpToPixels(float dp) const { return dp * (screenDpi / 160.0f); }
    float ConverPixelsToDp(float pixel) const { return pixel / (screenDpi / 160.0f); }
    void LoadBanner();

    // Consecutive load failures (for tests and the log).
    int InterstitialRetryAttempt() const { return interstitialRetryAttempt; }
    int RewardedRetryAttempt() const { return rewardedRetryAttempt; }
    // Seconds before the next load after the n-th failure in a row: 2^min(6, n).
    static float RetryDelay(int attempt);

    AdsManager();
    ~AdsManager() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnAwake() override;
    void OnDestroy() override;

  private:
    void SubscribeInterstitial();
    void SubscribeRewarded();
    void SubscribeBanner();
    void HalderIteamChange(const EventKey::IteamChange& e);
    void ReadRemoveAds();
    void LogToAnalytics(const GameEvent& gameEvent);
    int LevelMap() const;
    // Closing or failing to show a full-screen advert: the pause ends.
    void EndPause();
    // The result for the event log when nothing was on screen to show.
    const char* NotReadyResult(bool lastLoadNoFill) const;

    bool hasRemoveAds = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool isInterShowing = false;
    std::function<void()> interCallback;
    std::string interPosition;
    bool isRewardShowing = false;
    RewardCallback rewardCallBack;
    bool rewardHasOwner = false;
    engine::WeakRef<engine::Component> rewardOwner;
    std::string rewardPosition;
    bool receiveReward = false;
    float timeShow = 0;
    bool isBannerShowing = false;
    bool interLastNoFill = true;
    bool rewardLastNoFill = true;
    int pauseTicket = 0;
    std::unique_ptr<engine::Ad> m_Interstitial;
    std::unique_ptr<engine::Ad> m_RewardedAd;
    std::unique_ptr<engine::Ad> m_BannerView;
    engine::TweenHandle interstitialRetry;
    engine::TweenHandle rewardedRetry;
};

}  // namespace game

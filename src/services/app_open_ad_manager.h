#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/engine.h"

namespace engine {
class Ad;
}

namespace game {

// The app-open advert: loaded through three unit-identifier tiers, fresh for 4 hours, shown when
// the game opens (once per run) and, through the launcher, when it comes back from a pause.
// Created on first use, one per engine.
class AppOpenAdManager final : public engine::EngineService {
  public:
    std::string ID_TIER_1 = "5a6b7c8d9e0f1a2b";
    std::string ID_TIER_2 = "3c4d5e6f7a8b9c0d";
    std::string ID_TIER_3 = "1e2f3a4b5c6d7e8f";
    // Show the advert on the first successful load of the run.
    static inline bool ConfigOpenApp = true;
    // Show it when the game resumes.
    static inline bool ConfigResumeApp = true;

    AppOpenAdManager();
    ~AppOpenAdManager() override;

    // The current engine's manager (made on first use).
    static AppOpenAdManager* Instance();
    // True when no resume advert may show: an interstitial or rewarded advert was on screen
    // when this manager was first used.
    bool ResumeFromAds() const { return resumeFromAds; }

    void LoadAd();
    // True when the advert was put on screen.
    bool ShowAdIfAvailable();
    bool IsAdAvailable() const;
    bool IsShowingAd() const { return isShowingAd; }
    int TierIndex() const { return tierIndex; }
    // Seconds of real time before the pending reload after three failed tiers; 0: none pending.
    static constexpr float kReloadSeconds = 5;
    // Hours a loaded advert stays usable.
    static constexpr double kFreshHours = 4;

    void OnBeginFrame() override;

  private:
    void LoadForTier();
    void OnLoaded();
    void OnFailedToLoad(int code, const std::string& message);
    void OnClosed();
    void OnFailedToPresent(const std::string& message);
    // Drops the advert object; kept to the next frame, since its own handler may be running.
    void Retire(std::unique_ptr<engine::Ad>& slot);
    void EndPause();

    std::unique_ptr<engine::Ad> ad;       // loaded, or none
    std::unique_ptr<engine::Ad> loading;  // the request in flight
    std::vector<std::unique_ptr<engine::Ad>> retired;
    engine::DateTime loadTime;
    bool isShowingAd = false;
    bool firstOpenShown = false;
    int32_t tierIndex = 1;
    int64_t reloadAtMicros = -1;  // real time of the pending delayed reload; -1 none
    bool resumeFromAds = false;
    std::string showPosition = "open";
    int pauseTicket = 0;
    friend class AppOpenAdLauncher;
};

}  // namespace game

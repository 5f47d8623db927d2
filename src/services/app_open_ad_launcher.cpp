/*
 * Starts the advertising service, asks for the first app-open advert once that start has finished,
 * and turns a return from the background into one attempt to show it. The pause callback is a
 * chain of refusals: the state of the other full-screen adverts is checked first, then the
 * switches, and only a call that passes them all reaches the manager.
 */
#include "services/app_open_ad_launcher.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/ad_provider.h"
#include "platform/services/ad_service.h"
#include "platform/services/main_thread_queue.h"
#include "services/ads_manager.h"
#include "services/app_open_ad_manager.h"

namespace game {

void AppOpenAdLauncher::OnAwake() {
    // The house service runs in the game's own window: it has no background to pause in, and
    // no request configuration (test devices, child-directed treatment) to set.
    engine::Log::Debug("[GameAppOpenAds]: Initialize befor");
    engine::AdProvider::Service().Initialize([](const std::vector<engine::AdapterStatus>&) {
        // The load is posted to the main-thread queue, so the manager is not touched from inside
        // the service's own callback. The adapter statuses are ignored.
        engine::MainThreadQueue::Post([] {
            engine::Log::Debug("[GameAppOpenAds]: Initialize succes !!");
            if (AppOpenAdManager* manager = AppOpenAdManager::Instance()) manager->LoadAd();
        });
    });
}

void AppOpenAdLauncher::OnApplicationPause(bool pause) {
    if (AdsManager::HasInstance()) {
        const AdsManager* ads = AdsManager::Instance();
        // With an advert closed at 100 s, a call at 101.5 s is dropped and one at 102 s goes on.
        if (engine::Time::time() - ads->TimeShow() < 2) return;
        if (ads->IsInterShowing() || ads->IsRewardShowing()) return;
    }
    AppOpenAdManager* manager = AppOpenAdManager::Instance();
    if (!manager) return;
    const bool resumeFromAds = manager->ResumeFromAds();
    if (pause || !AppOpenAdManager::ConfigResumeApp || resumeFromAds) {
        engine::Log::Debug(
            fmt::format("[GameAppOpenAds]: no ad on pause {0}, ConfigResumeApp {1}, ResumeFromAds {2}", pause,
                        AppOpenAdManager::ConfigResumeApp, resumeFromAds));
        return;
    }
    // Set before the call, because the events written while showing and on closing read this
    // field.
    manager->showPosition = "resume";
    manager->ShowAdIfAvailable();
    engine::Log::Debug(
        fmt::format("[GameAppOpenAds]: ad shown on resume, ConfigResumeApp {0}, ResumeFromAds {1}",
                    AppOpenAdManager::ConfigResumeApp, resumeFromAds));
}

}  // namespace game

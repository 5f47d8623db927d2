/*
 * Listens for scene changes only while enabled and requests the banner when the scene named "Home"
 * arrives; without an advert manager at that moment, the event passes with no effect.
 */
#include "content/ads_home_banner.h"

#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "services/ads_manager.h"

namespace game::content {

void AdsHomeBanner::OnEnable() {
    EventDispatcher::AddListener(this, &AdsHomeBanner::HalderSceneChange);
}

void AdsHomeBanner::OnDisable() {
    EventDispatcher::RemoveListener(this, &AdsHomeBanner::HalderSceneChange);
}

void AdsHomeBanner::HalderSceneChange(const EventKey::SceneChange& e) {
    if (e.nameScene == "Home" && AdsManager::HasInstance()) AdsManager::Instance()->ShowBanner(true);
}

}  // namespace game::content

#include "ui/ingame/game_frame.h"

#include "app/frame_manager.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/core/game_object.h"
#include "platform/services/house_ad_view.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_scope.h"
#include "services/ads_manager.h"
#include "services/app_open_ad_manager.h"
#include "ui/ingame/setting_frame.h"

namespace game {

namespace {

// Any full-screen advert, the app-open one included: its own Escape closes it, and the same
// press must not pause the game as well.
bool AdvertShowing() {
    if (engine::FindObjectOfType<engine::HouseAdView>()) return true;
    if (AdsManager::HasInstance()) {
        const AdsManager* ads = AdsManager::Instance();
        if (ads->IsInterShowing() || ads->IsRewardShowing()) return true;
    }
    const AppOpenAdManager* open = AppOpenAdManager::Instance();
    return open && open->IsShowingAd();
}

}  // namespace

void GameFrame::Awake() {
    if (btn_Setting) btn_Setting->onClick.AddListener([this] { OpenSettings(); });
    if (auto* scope = GetComponent<engine::NavigationScope>())
        scope->onCancel.AddListener([this] { OpenSettings(); });
}

void GameFrame::OnEnable() {
    EventDispatcher::AddListener(this, &GameFrame::HalderSetupNewGame);
}

void GameFrame::OnDisable() {
    EventDispatcher::RemoveListener(this, &GameFrame::HalderSetupNewGame);
}

void GameFrame::HalderSetupNewGame(const EventKey::EventSetupNewGame&) {
    // The zoom panel is back for the new level; the boss bar puts itself away.
    if (roomSetting) roomSetting->SetActive(true);
}

bool GameFrame::PlayScreenOnTop() const {
    return uiManager && uiManager->GetFrameTop() == this;
}

bool GameFrame::OpenSettings() {
    if (!isActiveAndEnabled() || !PlayScreenOnTop() || AdvertShowing() || !uiManager) return false;
    return uiManager->Push<SettingFrame>() != nullptr;
}

void GameFrame::OnApplicationPause(bool paused) {
    if (paused) OpenSettings();
}

void GameFrame::OnApplicationFocus(bool focused) {
    if (!focused) OpenSettings();
}

}  // namespace game

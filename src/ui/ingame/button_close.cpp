/*
 * Wires a click on this object's button to an optional interstitial request, then hides the frame.
 */
#include "ui/ingame/button_close.h"

#include "app/frame_base.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "services/ads_manager.h"

namespace game {

void ButtonClose::Awake() {
    btn_Close = GetComponent<engine::Button>();
    // Without a button on the object one is added, so the listener below has something to attach
    // to.
    if (!btn_Close) btn_Close = gameObject()->AddComponent<engine::Button>();
    btn_Close->onClick.AddListener([this] { OnClose(); });
}

void ButtonClose::OnClose() {
    if (ShowAds && AdsManager::HasInstance()) AdsManager::Instance()->ShowInterstitial("ClosePopup");
    if (frame) frame->Hide();
}

}  // namespace game

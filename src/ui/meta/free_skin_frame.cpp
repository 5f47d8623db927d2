/*
 * Offers the skin that GetLockSkin returns, puts it on the displayed character and adds it to the
 * record once the rewarded advert reports it as earned. OnShow picks the skin and starts the timer
 * that reveals the decline button; both buttons end in Hide.
 */
#include "ui/meta/free_skin_frame.h"

#include "app/text_notify.h"
#include "data/data_manager.h"
#include "data/skin_item_data.h"
#include "platform/core/game_object.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/ui/button.h"
#include "player/spine_base_ui.h"
#include "services/ads_manager.h"
#include "services/game_event.h"

namespace game {

void FreeSkinFrame::Awake() {
    if (btnAds) btnAds->onClick.AddListener([this] { AdsButton(); });
    if (btnNo) btnNo->onClick.AddListener([this] { BtnClose(); });
}

void FreeSkinFrame::OnDisable() {
    // Keeps a pending timer from bringing the button back on a disabled frame.
    StopCoroutine(delayNo);
}

void FreeSkinFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (btnNo) btnNo->gameObject()->SetActive(false);
    // A timer left from an earlier show would reveal the button too soon.
    StopCoroutine(delayNo);
    delayNo = StartCoroutine(ShowNoLater(timeShowNo));
    skinData = DataManager::HasInstance() ? DataManager::Instance()->GetLockSkin() : nullptr;
    if (!skinData) {
        Hide(nullptr, true);
        return;
    }
    if (engine::SkeletonGraphic* anim = graphic ? graphic->Anim() : nullptr; anim && anim->valid()) {
        anim->skeleton().SetSkin(skinData->NameSpine());
        // Resetting the slots makes them take the new skin's attachments instead of keeping those
        // shown before.
        anim->skeleton().SetSlotsToSetupPose();
    }
}

engine::Coroutine FreeSkinFrame::ShowNoLater(float seconds) {
    if (btnNo) btnNo->gameObject()->SetActive(false);
    // Real time lets the wait run on even when the game's time scale is 0.
    co_await engine::WaitForSecondsRealtime{seconds};
    if (btnNo) btnNo->gameObject()->SetActive(true);
}

void FreeSkinFrame::AdsButton() {
    if (!skinData) return;
    const auto unavailable = [] {
        if (TextNotify::HasInstance()) TextNotify::Instance()->Show("Ad is not available");
    };
    if (!AdsManager::HasInstance()) {
        unavailable();
        return;
    }
    AdsManager::Instance()->ShowRewarded(
        [this, unavailable](bool earned) {
            // The result arrives later, so skinData is checked again. An unearned advert shows the
            // notice and leaves the frame open for another try.
            if (!earned || !skinData) {
                if (!earned) unavailable();
                return;
            }
            if (DataManager::HasInstance())
                DataManager::Instance()->GetPlayerData().AddItem(ItemStack(skinData->GetItemID(), 1));
            Hide();
        },
        GameEvent::Create("rewarded_video").Add("placement", "Ingame"), "FreeSkin", this);
}

void FreeSkinFrame::BtnClose() {
    Hide();
}

}  // namespace game

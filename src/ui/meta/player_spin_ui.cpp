/*
 * Drives a hero skeleton on a menu. Enabling dresses it, starts the idle and, when lstAnim has
 * entries, starts a delayed call that plays a random animation and renews itself until OnDisable
 * kills it. Taps, skin changes and power upgrades cut in on the same track 0, and the one-shot
 * animations return to idle through their completion callback.
 */
#include "ui/meta/player_spin_ui.h"

#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "data/skin_item_data.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/core/random.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "player/spine_base_ui.h"

namespace game {

void PlayerSpinUI::Awake() {
    if (btn_Player) btn_Player->onClick.AddListener([this] { RandomAnim(); });
}

void PlayerSpinUI::OnEnable() {
    EventDispatcher::AddListener(this, &PlayerSpinUI::HalderSkinChange);
    EventDispatcher::AddListener(this, &PlayerSpinUI::HalderUpdatePower);
    // Skin changes sent while the object was disabled were not heard, so the worn skin is read
    // again here.
    ShowSkin();
    if (!lstAnim.empty()) Loop();
}

void PlayerSpinUI::OnDisable() {
    EventDispatcher::RemoveListener(this, &PlayerSpinUI::HalderSkinChange);
    EventDispatcher::RemoveListener(this, &PlayerSpinUI::HalderUpdatePower);
    loop.Kill();
}

void PlayerSpinUI::Loop() {
    RandomAnim();
    // Killing the old handle first leaves at most one pending call; a tap goes straight to
    // RandomAnim and does not shift this timer.
    loop.Kill();
    loop = engine::DelayedCall(wTimeDelay, [this] { Loop(); }).SetTarget(this);
}

void PlayerSpinUI::ShowSkin() {
    if (!skeleton) return;
    engine::SkeletonGraphic* anim = skeleton->Anim();
    if (anim && anim->valid() && DataManager::HasInstance()) {
        DataManager* data = DataManager::Instance();
        if (const auto* skin =
                dynamic_cast<const SkinItemData*>(data->GetItemDataByID(data->GetPlayerData().SkinID))) {
            anim->skeleton().SetSkin(skin->NameSpine());
            // Slots can keep the attachments of the previous skin until they are reset to the
            // setup pose.
            anim->skeleton().SetSlotsToSetupPose();
        }
    }
    skeleton->SetAnim(0, animIdle, true);
}

void PlayerSpinUI::RandomAnim() {
    if (lstAnim.empty() || !skeleton) return;
    const std::string& name =
        lstAnim[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lstAnim.size())))];
    skeleton->SetAnim(0, name, false, [this] { skeleton->SetAnim(0, animIdle, true); });
}

void PlayerSpinUI::HalderSkinChange(const EventKey::EventSkinChange&) {
    ShowSkin();
}

void PlayerSpinUI::HalderUpdatePower(const EventKey::EventUpdatePower&) {
    if (parUpPower) parUpPower->Play();
    if (!animWin.empty() && skeleton)
        skeleton->SetAnim(0, animWin, false, [this] { skeleton->SetAnim(0, animIdle, true); });
    if (soundUpdate && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(soundUpdate, 1.0f);
}

}  // namespace game

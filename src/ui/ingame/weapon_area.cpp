/*
 * Slides the weapon drawer in and out and trades owned boxes for random weapons. Start sorts the
 * weapon catalogue into a sword list and a bow list, from which later draws are made. The drawer's
 * buttons and the named buttons polled in Update all end in Spend, which checks, takes the box,
 * arms the hero and refreshes the amounts. OnMove flips `ondisplay` and starts both tweens towards
 * the new state.
 */
#include "ui/ingame/weapon_area.h"

#include <cmath>
#include <string>

#include "data/data_manager.h"
#include "data/weapon_data.h"
#include "level/in_game_manager.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "player/player.h"

namespace game {

namespace {

PlayerData* Record() {
    return DataManager::HasInstance() ? &DataManager::Instance()->GetPlayerData() : nullptr;
}

}  // namespace

void WeaponArea::Awake() {
    if (btn_Move) btn_Move->onClick.AddListener([this] { OnMove(); });
    if (btn_Bow) btn_Bow->onClick.AddListener([this] { OnBow(); });
    if (btn_Sword) btn_Sword->onClick.AddListener([this] { OnSword(); });
}

void WeaponArea::Start() {
    // Starts closed wherever the drawer was authored: an open position of (120, 40) puts it at
    // (-120, 40).
    if (display) display->SetAnchoredPosition({-positionDisplay.x, positionDisplay.y});
    if (arrow) arrow->SetLocalEulerAngles({0, 0, 0});
    ondisplay = false;
    lstSword.clear();
    lstBow.clear();
    if (DataManager::HasInstance()) {
        // The lists hold plain pointers while DataManager's list keeps ownership, so those weapons
        // must outlive this component's use of them.
        for (const auto& weapon : DataManager::Instance()->LstWeapon()) {
            if (weapon->GetTypeWeapon() == TypeWeapon::SORT) lstSword.push_back(weapon.get());
            if (weapon->GetTypeWeapon() == TypeWeapon::LONG) lstBow.push_back(weapon.get());
        }
    }
    RefreshViews();
}

void WeaponArea::Update() {
    if (!swordButton.empty() && engine::Input::GetButtonDown(swordButton))
        UseByButton(ItemID::ITEMSWORD, lstSword);
    if (!bowButton.empty() && engine::Input::GetButtonDown(bowButton)) UseByButton(ItemID::ITEMBOW, lstBow);
}

bool WeaponArea::InPlay() const {
    // Paused (the settings popup, an advert): the press belongs to what is on top.
    if (engine::Time::timeScale() <= 0) return false;
    const Player* player = InGameManager::HasInstance() ? InGameManager::Instance()->GetPlayer() : nullptr;
    if (!player) return false;
    const EnumPlayerStatus status = player->CurStatus().TypeStatus;
    return status != EnumPlayerStatus::DIE && status != EnumPlayerStatus::WIN;
}

void WeaponArea::UseByButton(ItemID item, const std::vector<const WeaponData*>& weapons) {
    // This check guards the named buttons only; the drawer's own buttons go straight to Spend.
    if (!InPlay()) return;
    // Spend has to come first: the box is used even with the drawer closed, and a refused one
    // leaves an open drawer as it is.
    if (Spend(item, weapons) && ondisplay) OnMove();
}

void WeaponArea::OnDisable() {
    // The tweens work on plain pointers to the drawer and the arrow, so they must not run on after
    // this component is disabled.
    tweenmove.Kill();
    tweenRotate.Kill();
}

void WeaponArea::OnMove() {
    ondisplay = !ondisplay;
    // A press during a slide turns it round: the running tweens end first, or old and new would
    // write the same position and angle.
    tweenmove.Kill();
    tweenRotate.Kill();
    if (display) {
        const float target = ondisplay ? positionDisplay.x : -positionDisplay.x;
        engine::RectTransform* rt = display;
        const float from = rt->anchoredPosition().x;
        // The time follows from the distance left, so the speed stays constant. From -200 to 200
        // at 1000 units per second takes 0.4 s; turned round at 0, the way back takes 0.2 s. A
        // speed of zero or less gives a duration of 0.
        const float seconds = speedMove > 0 ? std::abs(from - target) / speedMove : 0;
        tweenmove = engine::Tween::To<float>([rt] { return rt->anchoredPosition().x; },
                                             [rt](float x) {
                                                 // Reads y afresh at each step, so the slide changes
                                                 // x alone.
                                                 rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
                                             },
                                             target, seconds)
                        .SetEase(engine::Ease::Linear)
                        .SetTarget(this);
    }
    if (arrow) {
        const float target = ondisplay ? 180.0f : 0.0f;
        const float from = arrow->localEulerAngles().z;
        const float seconds = speedRotation > 0 ? std::abs(from - target) / speedRotation : 0;
        tweenRotate = engine::TweenLocalEuler(arrow, {0, 0, target}, seconds).SetEase(engine::Ease::Linear);
    }
}

void WeaponArea::OnBow() {
    if (Spend(ItemID::ITEMBOW, lstBow)) OnMove();
}

void WeaponArea::OnSword() {
    if (Spend(ItemID::ITEMSWORD, lstSword)) OnMove();
}

bool WeaponArea::Spend(ItemID item, const std::vector<const WeaponData*>& weapons) {
    PlayerData* record = Record();
    Player* player = InGameManager::HasInstance() ? InGameManager::Instance()->GetPlayer() : nullptr;
    // Checked before spending, so a box is never lost to a missing hero or an empty catalogue.
    if (!record || !player || weapons.empty() || !record->Enought(item, 1)) return false;
    // The removal can still be refused after the check, and then no weapon is given.
    if (!record->RemoveItem(ItemStack(item, 1))) return false;
    player->SetWeapon(
        weapons[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(weapons.size())))]);
    RefreshViews();
    return true;
}

void WeaponArea::RefreshViews() {
    PlayerData* record = Record();
    // Without player data the amounts read 0.
    if (swordView)
        swordView->text =
            std::to_string(record ? record->GetItemSaveByItemId(ItemID::ITEMSWORD).Amount() : 0);
    if (bowView)
        bowView->text = std::to_string(record ? record->GetItemSaveByItemId(ItemID::ITEMBOW).Amount() : 0);
}

}  // namespace game

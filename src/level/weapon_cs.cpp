/*
 * Gives the hero a weapon on touch, either directly or from the callback of a rewarded advert.
 * Both ways end in GiveWeapon, which reads the hero remembered by the touch, then either switches
 * the stand off or empties it and schedules its return. The noAds flag picks the way and also
 * decides whether the badge shows.
 */
#include "level/weapon_cs.h"

#include <string>

#include "app/event_log.h"
#include "app/text_notify.h"
#include "data/data_manager.h"
#include "data/weapon_data.h"
#include "level/level_adverts.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "player/player.h"
#include "services/game_event.h"
#include "services/game_firebase.h"

namespace game {

namespace {

DataManager* Data() {
    // Null when the scene has no data manager, so callers check the result before use.
    return DataManager::HasInstance() || engine::FindObjectOfType<DataManager>() ? DataManager::Instance()
                                                                                 : nullptr;
}

}  // namespace

void WeaponCS::Start() {
    if (DataManager* data = Data()) {
        const WeaponData* weapon = data->GetWeaponByID(weaponID);
        if (img && weapon) img->SetSprite(weapon->Icon());
    }
    // Must come before ShowWeapon, which reads noAds to decide on the badge.
    if (noDisable) noAds = true;
    ShowWeapon(true);
    if (col2D) col2D->SetEnabled(true);
}

void WeaponCS::OnDisable() {
    tween.Kill();
}

void WeaponCS::ShowWeapon(bool show) {
    if (img) img->SetEnabled(show);
    if (iconAds) iconAds->SetActive(show && !noAds);
}

void WeaponCS::OnTriggerEnter2D(engine::Collider2D* other) {
    Player* hero = Player::OnParentOf(other);
    if (!hero) return;
    heroTouching = hero;
    if (noAds) {
        GiveWeapon();
        if (noDisable) noAds = false;  // the badge comes back with the weapon
        return;
    }
    // Logged when the advert is requested, before its outcome is known.
    GameEvent e = GameEvent::Create("rewarded_video").Add("placement", "weaponCS");
    if (DataManager* data = Data()) e.Add("level", std::to_string(data->GetPlayerData().LevelMap));
    GameFirebase::LogEvent(e);
    // The advert may answer after the stand is destroyed, so the callback holds it weakly and
    // checks that it is still active in the scene.
    engine::WeakRef<WeaponCS> self(this);
    LevelAdverts::ShowRewarded("WeaponCS", [self](bool earned) {
        WeaponCS* stand = self.Get();
        if (!stand || !stand->gameObject()->activeInHierarchy()) return;
        // Without a reward the stand is left as it was, and a new touch asks again.
        if (earned) {
            stand->GiveWeapon();
        } else if (TextNotify::HasInstance()) {
            TextNotify::Instance()->Show("Ad is not available");
        }
    });
}

void WeaponCS::GiveWeapon() {
    Player* hero = heroTouching.Get();
    DataManager* data = Data();
    if (hero && data) hero->SetWeapon(data->GetWeaponByID(weaponID));
    EventLog::Write("pickup", {{"kind", "Weapon"}});
    if (!noDisable) {
        gameObject()->SetActive(false);
        return;
    }
    // With the collider off, a hero standing here cannot take a second weapon before the stand
    // refills.
    if (col2D) col2D->SetEnabled(false);
    ShowWeapon(false);
    tween.Kill();
    tween = engine::DelayedCall(timeDelay, [this] {
        // This runs after the touch handler has cleared noAds, so a stand whose first weapon was
        // free returns with its badge, by default 2 seconds later.
        ShowWeapon(true);
        if (col2D) col2D->SetEnabled(true);
    });
}

}  // namespace game

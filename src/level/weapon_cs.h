#pragma once

#include "data/weapon_id.h"
#include "platform/core/component.h"
#include "platform/core/weak_ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Player;

// A weapon stand: the hero's touch puts the catalogue weapon `weaponID` in hand, at once when the
// stand is free, else after a watched rewarded advert. A single-use stand then goes away; a
// reusable one (`noDisable`) gives its first weapon free, comes back after `timeDelay` seconds
// and asks for an advert from then on.
class WeaponCS final : public engine::Component {
  public:
    WeaponID weaponID = WeaponID::SWORD_NORMAL;
    // Shows the weapon's icon (authored).
    engine::SpriteRenderer* img = nullptr;
    // The advert badge (may be null).
    engine::GameObject* iconAds = nullptr;
    // The trigger the hero touches (authored).
    engine::Collider2D* col2D = nullptr;
    // Seconds of game time a reusable stand stays empty.
    float timeDelay = 2;
    bool noAds = false;
    bool noDisable = false;

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    void GiveWeapon();
    // Shows or hides the weapon on the stand, with its badge when it asks for an advert.
    void ShowWeapon(bool show);

    // The pending return of a reusable stand.
    engine::TweenHandle tween;
    // The hero that touched last, armed when its advert answers.
    engine::WeakRef<Player> heroTouching;
};

}  // namespace game

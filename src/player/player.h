#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/item_id.h"
#include "platform/tween/tween_handle.h"
#include "player/character_base.h"
#include "player/enum_player_status.h"
#include "player/sort_status.h"

namespace engine {
class AudioClip;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class Template;
}  // namespace engine

namespace game {

class PlayerAnim;
class PlayerAttack;
class PlayerHorizontal;
class PlayerVertical;
class SkinItemData;
class WeaponData;

// The hero's central component: the current status and the rank rules that let a requested
// status replace it; heart and damage from the saved upgrade level; the weapon in hand and the
// worn skin; plain and stunning hits, healing and the death flow. Every change the heads-up
// display shows is announced with PlayerChange.
class Player final : public CharacterBase {
  public:
    using Callback = std::function<void()>;
    using Clip = std::shared_ptr<engine::AudioClip>;

    // The rank table: one entry per status (authored).
    std::vector<SortStatus> lstSortStatus;
    PlayerAnim* playerAnim = nullptr;
    PlayerAttack* playerAttack = nullptr;
    PlayerVertical* playerVertical = nullptr;
    PlayerHorizontal* playerHorizontal = nullptr;
    engine::Rigidbody2D* rg2D = nullptr;
    // Effects (any may be null): every non-fatal hit, a weapon pickup, healing and skin change.
    engine::ParticleSystem* par_NewBlood = nullptr;
    engine::ParticleSystem* par_GetWeapon = nullptr;
    engine::ParticleSystem* par_Heal = nullptr;
    // Spawned where the hero dies from a plain hit; may be null.
    const engine::Template* parSoundPref = nullptr;
    Clip soundHealing;
    // Seconds of protection after a stunning hit (authored).
    float timeProtect = 1;
    ItemID skinID = ItemID::SKIN_00;
    // The weapon in hand; null when bare-handed.
    const WeaponData* Weapon = nullptr;

    const SortStatus& CurStatus() const { return curStatus; }
    engine::Rigidbody2D* RG2D() const { return rg2D; }
    // Damage per hit with the weapon's percent bonus (rounded half to even).
    int32_t Dame() const;
    // True during the protection after a stunning hit.
    bool IsProtect() const { return isProtect; }

    // A new life: bare hands, the saved skin, full heart, IDLE, unprotected.
    void SetUpPlayer();
    // The plain hit; ignored while dead or winning. Protection does not shield from it.
    void GetDame(int32_t dame, engine::Object* objMakeDame) override;
    // The stunning hit (knocked down when `fall`); ignored while protected unless
    // `throughProtect` (a death spike must kill a hero still flashing from a stun).
    void GetDameStun(int32_t dame, engine::Object* objMakeDame, bool fall, bool throughProtect = false);
    // Sets `typeAnim` when its rank is not lower than the current one and it is not the current
    // status; `callBack` runs when its animation completes. False when refused.
    bool SetPlayerStatusCheckRank(EnumPlayerStatus typeAnim, Callback callBack = nullptr);
    // Back to IDLE (no rank check) when the current status is in the list.
    void SetIdleCheckStatus(const std::vector<EnumPlayerStatus>& lstStatus, Callback callBack = nullptr);
    // To `typeStatus` (no rank check) when the current status is in the list and is not it.
    void SetAnimCheckStatus(EnumPlayerStatus typeStatus, const std::vector<EnumPlayerStatus>& lstStatus,
                            Callback callBack = nullptr);
    // Heals `percent` (0..1) of the full heart, never above it.
    void Healing(float percent);
    // Takes a weapon in hand until the next life; null is ignored.
    void SetWeapon(const WeaponData* data);
    // Wears a skin for the rest of the life (the saved skin stays); null is ignored.
    void SetSkin(const SkinItemData* skin);

    void Awake() override;
    void OnDisable() override;

    // The hero as colliders find it: the Player on the parent of the collider that touched
    // (the hero's collider lives on its child "Body"). Null for anything else.
    static Player* OnParentOf(const engine::Collider2D* collider);

  private:
    // Every path of a status change: the table entry, the resets it implies, the animation.
    void SetPlayerStatus(EnumPlayerStatus status, Callback callBack);
    void SetUpHeartDame();
    const SortStatus* FindEntry(EnumPlayerStatus status) const;
    // The status's animation completed: back to IDLE.
    void BackToIdle();
    static void PlaySound(const Clip& clip);
    static void PlayEffect(engine::ParticleSystem* effect);

    SortStatus curStatus;
    bool isProtect = false;
    // The pending end of protection.
    engine::TweenHandle tween;
};

}  // namespace game

/*
 * Runs the hero's life: hits, healing, weapon, skin and the status the other hero parts follow.
 * After wake-up, a status change goes through SetPlayerStatus, which stores the status with its
 * rank, stops the attack and movement parts where needed and hands the callback to playerAnim. For
 * hits, that callback leads back to IDLE or on to PlayerDeathRoute. SetUpPlayer begins a life and
 * fills heart and damage from the saved level. Methods that dispatch PlayerChange do so last, so
 * listeners read finished values.
 */
#include "player/player.h"

#include <algorithm>

#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "data/skin_item_data.h"
#include "data/weapon_data.h"
#include "enemies/rule_dame_and_heart.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "framework/pool_extension.h"
#include "platform/audio/sound_library.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"
#include "player/player_anim.h"
#include "player/player_attack.h"
#include "player/player_death_route.h"
#include "player/player_horizontal.h"
#include "player/player_vertical.h"

namespace game {

namespace {

bool Contains(const std::vector<EnumPlayerStatus>& list, EnumPlayerStatus s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// The data manager when one lives; no error line when there is none (tests, tools).
DataManager* Data() {
    if (DataManager::HasInstance() || engine::FindObjectOfType<DataManager>()) return DataManager::Instance();
    return nullptr;
}

}  // namespace

void Player::Awake() {
    CharacterBase::Awake();
    curStatus = SortStatus();
    if (DataManager* data = Data()) skinID = data->GetPlayerData().SkinID;
}

void Player::OnDisable() {
    // The delayed call captures this object, so it is stopped here rather than left to fire on a
    // disabled hero.
    tween.Kill();
}

int32_t Player::Dame() const {
    if (!Weapon) return curDame;
    // The weapon's value is a percentage of curDame. With curDame 15 and a weapon of 30, the
    // product is 450, 4.5 rounds to the even 4, and the hit is 19. Dividing as float keeps the
    // half that integer division would drop.
    const int32_t product = curDame * Weapon->Dame();
    return curDame + engine::math::RoundToInt(static_cast<float>(product) / 100.0f);
}

// Returns the first match as a pointer into lstSortStatus, so it must not be kept across a change
// of that list.
const SortStatus* Player::FindEntry(EnumPlayerStatus status) const {
    for (const SortStatus& entry : lstSortStatus) {
        if (entry.TypeStatus == status) return &entry;
    }
    return nullptr;
}

bool Player::SetPlayerStatusCheckRank(EnumPlayerStatus typeAnim, Callback callBack) {
    const SortStatus* entry = FindEntry(typeAnim);
    // An equal rank passes: at current rank 3, a request of rank 3 wins and one of rank 2 is
    // refused. A status absent from the table is refused here, although the unchecked paths accept
    // it. On refusal callBack is dropped without being run.
    if (!entry || typeAnim == curStatus.TypeStatus || entry->Rank < curStatus.Rank) return false;
    SetPlayerStatus(typeAnim, std::move(callBack));
    return true;
}

void Player::SetIdleCheckStatus(const std::vector<EnumPlayerStatus>& lstStatus, Callback callBack) {
    if (curStatus.TypeStatus == EnumPlayerStatus::IDLE) return;
    if (Contains(lstStatus, curStatus.TypeStatus))
        SetPlayerStatus(EnumPlayerStatus::IDLE, std::move(callBack));
}

void Player::SetAnimCheckStatus(EnumPlayerStatus typeStatus, const std::vector<EnumPlayerStatus>& lstStatus,
                                Callback callBack) {
    if (curStatus.TypeStatus == typeStatus) return;
    if (Contains(lstStatus, curStatus.TypeStatus)) SetPlayerStatus(typeStatus, std::move(callBack));
}

void Player::SetPlayerStatus(EnumPlayerStatus status, Callback callBack) {
    // A status the table lacks still applies, at the lowest rank, so a direct path never stalls.
    const SortStatus* entry = FindEntry(status);
    // The status is stored before the animation starts, because the callback may run inside this
    // very call and set the next status; storing it afterwards would overwrite that one.
    curStatus.Set(status, entry ? entry->Rank : 0);

    // A dash cancels the attack and the vertical move but leaves the horizontal mover and the
    // body's velocity alone.
    if (status == EnumPlayerStatus::DASH) {
        if (playerAttack) playerAttack->SetUpNoneAttack();
        if (playerVertical) playerVertical->SetUpNoVertical();
    }
    // These statuses take control away from the hero, so the horizontal mover stops too and the
    // body's velocity is cleared.
    if (status == EnumPlayerStatus::GETDAME || status == EnumPlayerStatus::DIE ||
        status == EnumPlayerStatus::WIN || status == EnumPlayerStatus::STUN) {
        if (playerAttack) playerAttack->SetUpNoneAttack();
        if (playerVertical) playerVertical->SetUpNoVertical();
        if (playerHorizontal) playerHorizontal->SetUpNoMove();
        if (rg2D) rg2D->SetVelocity({0, 0});
    }

    if (playerAnim) {
        playerAnim->HalderAnim(status, std::move(callBack));
    } else if (callBack) {
        // Running it at once keeps the flow going: a GETDAME without playerAnim is back at IDLE
        // before this method returns.
        callBack();  // no animation to wait for
    }
}

void Player::BackToIdle() {
    SetPlayerStatus(EnumPlayerStatus::IDLE, nullptr);
}

// Sets origin and current values together, so the heart starts full and Healing has the right
// ceiling. Without a data manager, level 0 is used.
void Player::SetUpHeartDame() {
    DataManager* data = Data();
    const int32_t level = data ? data->GetPlayerData().LevelPlayer : 0;
    const LevelInfo info = RuleDameAndHeart::GetTotalDameHeartCoinByLevel(level);
    originHeart = curHeart = info.Heart;
    originDame = curDame = info.Damage;
}

void Player::SetUpPlayer() {
    Weapon = nullptr;
    DataManager* data = Data();
    if (data) skinID = data->GetPlayerData().SkinID;
    // The cast gives null both for an unknown item and for an item that is no skin; either way the
    // present look is kept and a warning is logged.
    const auto* skin = data ? dynamic_cast<const SkinItemData*>(data->GetItemDataByID(skinID)) : nullptr;
    if (skin && playerAnim) {
        playerAnim->SetSkin({skin->NameSpine()});
    } else if (data && !skin) {
        engine::Log::Warning("[Player] The saved skin is not a skin of the catalogue");
    }
    SetUpHeartDame();
    // Skips the rank check, since a new life must be able to leave DIE whatever its rank.
    SetPlayerStatus(EnumPlayerStatus::IDLE, nullptr);
    isProtect = false;
    tween.Kill();
    EventDispatcher::Dispatch(EventKey::PlayerChange());
}

void Player::GetDame(int32_t dame, engine::Object* /*objMakeDame*/) {
    const EnumPlayerStatus s = curStatus.TypeStatus;
    // The heart test keeps a further hit from starting the death a second time.
    if (s == EnumPlayerStatus::DIE || s == EnumPlayerStatus::WIN || curHeart <= 0) return;
    curHeart -= dame;
    // With heart 10, a hit of 4 leaves 6 and plays GETDAME, while a hit of 12 leaves -2 and leads
    // to DIE.
    if (curHeart <= 0) {
        if (parSoundPref) {
            engine::Transform* parent = PlayerDeathRoute::EffectParent();
            engine::GameObject* fx =
                parent ? PoolExtension::Spawn(*parSoundPref, parent) : PoolExtension::Spawn(*parSoundPref);
            if (fx) {
                // The position is set after spawning, so the effect appears at the hero whether or
                // not a parent was found.
                fx->transform()->SetPosition(transform()->position());
            }
        }
        SetPlayerStatus(EnumPlayerStatus::DIE, [this] { PlayerDeathRoute::Die(*this); });
    } else {
        SetPlayerStatus(EnumPlayerStatus::GETDAME, [this] { BackToIdle(); });
        PlayEffect(par_NewBlood);
    }
    EventDispatcher::Dispatch(EventKey::PlayerChange());
}

void Player::GetDameStun(int32_t dame, engine::Object* /*objMakeDame*/, bool fall, bool throughProtect) {
    // throughProtect lifts only the protection; a hero with no heart left is still not hit again.
    if (curHeart <= 0 || (isProtect && !throughProtect)) return;
    curHeart -= dame;
    if (curHeart <= 0) {
        // A fatal stunning hit ends in Revive, whereas a fatal plain hit ends in Die.
        SetPlayerStatus(EnumPlayerStatus::DIE, [this] { PlayerDeathRoute::Revive(*this); });
    } else {
        SetPlayerStatus(fall ? EnumPlayerStatus::STUN : EnumPlayerStatus::GETDAME, [this] { BackToIdle(); });
        isProtect = true;
        // A throughProtect hit can land while an earlier timer is still running. With timeProtect
        // 1 and hits at 0 and 0.6 seconds, the old timer would end the new protection at 1.0
        // instead of 1.6.
        tween.Kill();
        tween = engine::DelayedCall(timeProtect, [this] { isProtect = false; });
        tween.SetTarget(this);
        if (playerAnim) playerAnim->Flash(timeProtect);
        PlayEffect(par_NewBlood);
    }
    EventDispatcher::Dispatch(EventKey::PlayerChange());
}

void Player::Healing(float percent) {
    const int32_t gain = engine::math::RoundToInt(static_cast<float>(originHeart) * percent);
    // With a full heart of 150 and percent 0.5 the gain is 75, so a heart of 100 would reach 175
    // and is capped at 150.
    curHeart = std::min(curHeart + gain, originHeart);
    PlayEffect(par_Heal);
    PlaySound(soundHealing);
    EventDispatcher::Dispatch(EventKey::PlayerChange());
}

void Player::SetWeapon(const WeaponData* data) {
    if (!data) return;
    Weapon = data;
    // The weapon's skin is laid over the worn one; SetUpPlayer later replaces the whole
    // combination when it finds the saved skin.
    if (playerAnim) playerAnim->AddSkin(data->NameSkin());
    PlayEffect(par_GetWeapon);
    // A weapon with no sound name, or one the library lacks, is picked up silently.
    if (!data->SoundGetWeapon().empty() && engine::SoundLibrary::Main().Contains(data->SoundGetWeapon())) {
        PlaySound(engine::SoundLibrary::Main().Get(data->SoundGetWeapon()));
    }
    EventDispatcher::Dispatch(EventKey::PlayerChange());
}

void Player::SetSkin(const SkinItemData* skin) {
    if (!skin) return;
    // Only the look changes: skinID keeps its value, and SetUpPlayer reads it again from the saved
    // data.
    if (playerAnim) playerAnim->AddSkin(skin->NameSpine());
    PlayEffect(par_Heal);
    PlaySound(soundHealing);
    EventDispatcher::Dispatch(EventKey::PlayerChange());
}

void Player::PlaySound(const Clip& clip) {
    if (clip && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(clip, 1.0f);
}

void Player::PlayEffect(engine::ParticleSystem* effect) {
    if (effect) effect->Play();
}

Player* Player::OnParentOf(const engine::Collider2D* collider) {
    // Looks exactly one level up, so a collider on the hero's own object or deeper than a direct
    // child gives null.
    const engine::GameObject* parent = collider ? collider->gameObject()->parent() : nullptr;
    return parent ? parent->GetComponent<Player>() : nullptr;
}

}  // namespace game

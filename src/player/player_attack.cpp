#include "player/player_attack.h"

#include <algorithm>

#include "app/sound_manager.h"
#include "data/type_weapon.h"
#include "data/weapon_data.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "framework/pool_extension.h"
#include "platform/audio/sound_library.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/skeleton/skeleton_animation.h"
#include "player/overlap_circle_all.h"
#include "player/player.h"
#include "player/player_anim.h"
#include "player/player_movement.h"
#include "player/weapon_arrow.h"

namespace game {

bool PlayerAttack::IsHit(EnumPlayerStatus s) {
    return s == EnumPlayerStatus::ATTACK1 || s == EnumPlayerStatus::ATTACK2 || s == EnumPlayerStatus::ATTACK3;
}

void PlayerAttack::Awake() {
    engine::SkeletonAnimation* anim = playerAnim ? playerAnim->Anim() : nullptr;
    if (!anim) return;
    // Loading the data replaces the animation state, and with it any listener: load it first.
    if (!anim->valid() && !anim->skeletonDataName.empty()) anim->Initialize(anim->skeletonDataName);
    listened = anim;
    eventListener = anim->state().AddEventListener(
        [this](engine::TrackEntry& entry, const engine::Event& e) { EventDamage(&entry, e); });
}

void PlayerAttack::OnDestroy() {
    if (engine::SkeletonAnimation* anim = listened.Get()) anim->state().RemoveListener(eventListener);
    eventListener = 0;
}

void PlayerAttack::OnEnable() {
    EventDispatcher::AddListener(this, &PlayerAttack::HalderPlayerChange);
}

void PlayerAttack::OnDisable() {
    EventDispatcher::RemoveListener(this, &PlayerAttack::HalderPlayerChange);
}

void PlayerAttack::HalderPlayerChange(const EventKey::PlayerChange& /*e*/) {
    // SetUpPlayer ends with this event: the new life starts with no combo.
    if (player && !IsHit(player->CurStatus().TypeStatus)) TurnAttack.Defaul();
}

bool PlayerAttack::IsAttacking() const {
    if (!player) return false;
    const EnumPlayerStatus s = player->CurStatus().TypeStatus;
    return std::find(lstStatusIdle.begin(), lstStatusIdle.end(), s) != lstStatusIdle.end();
}

void PlayerAttack::SetUpNoneAttack() {
    TurnAttack.Defaul();
    if (player) player->SetIdleCheckStatus(lstStatusIdle);
}

void PlayerAttack::Update() {
    if (!player) return;
    const EnumPlayerStatus s = player->CurStatus().TypeStatus;
    if (s == EnumPlayerStatus::DIE || s == EnumPlayerStatus::WIN) return;
    if (engine::Input::GetButtonDown("Attack")) inputAttack = true;
    if (inputAttack) HandlePress();
}

void PlayerAttack::HandlePress() {
    inputAttack = false;
    const EnumPlayerStatus s = player->CurStatus().TypeStatus;
    // A counter with no hit playing can never be ended by a completion: that combo is over, and
    // this press starts the next one instead of being refused until a dash or a hit.
    if (TurnAttack.input > 0 && !IsHit(s)) TurnAttack.Defaul();
    if (TurnAttack.input > 2) return;
    if (TurnAttack.input > 0) {
        TurnAttack.input += 1;  // queued: the current hit's completion starts the next
        return;
    }
    if (player->Weapon && player->Weapon->GetTypeWeapon() == TypeWeapon::LONG) {
        player->SetPlayerStatusCheckRank(EnumPlayerStatus::ATTACK3, [this] { SetUpNoneAttack(); });
        return;
    }
    // The counter is raised before the request so that an animation completing at once (no
    // skeleton) sees the press it belongs to; a refused request takes it back.
    TurnAttack.input = 1;
    if (!player->SetPlayerStatusCheckRank(EnumPlayerStatus::ATTACK1, [this] { DoAttack(); }))
        TurnAttack.Defaul();
}

void PlayerAttack::DoAttack() {
    if (!player) return;
    if (player->CurStatus().TypeStatus == EnumPlayerStatus::ATTACK1 && TurnAttack.input > 1) {
        if (player->SetPlayerStatusCheckRank(EnumPlayerStatus::ATTACK2, [this] { DoAttack(); })) return;
    }
    if (player->CurStatus().TypeStatus == EnumPlayerStatus::ATTACK2 && TurnAttack.input > 2) {
        // A refused third hit ends the combo like any other: a counter left at 3 would refuse
        // every later press.
        if (!player->SetPlayerStatusCheckRank(EnumPlayerStatus::ATTACK3, [this] { SetUpNoneAttack(); }))
            SetUpNoneAttack();
        return;
    }
    SetUpNoneAttack();
}

void PlayerAttack::EventDamage(engine::TrackEntry* /*entry*/, const engine::Event& e) {
    if (!player || e.name != eventATK) return;
    const bool wall = playerMovemenet && playerMovemenet->PlayerTourch() == PlayerTourch::WALL;
    const WeaponData* weapon = player->Weapon;
    if (!weapon) {
        HalderEventDameByOverlapCircleAll(wall ? circleAttackHandWall : circleAttackHand, player->curDame);
        return;
    }
    switch (weapon->GetTypeWeapon()) {
        case TypeWeapon::SORT:
            HalderEventDameByOverlapCircleAll(wall ? circleAttackSortWall : circleAttackSort, player->Dame());
            break;
        case TypeWeapon::LONG:
            // No room to draw a bow against a wall: the free hand strikes at base damage.
            if (wall) {
                HalderEventDameByOverlapCircleAll(circleAttackHandWall, player->curDame);
            } else {
                HalderEventAttackLong(*weapon);
            }
            break;
        case TypeWeapon::NONE:
            break;
    }
}

void PlayerAttack::HalderEventDameByOverlapCircleAll(const OverlapCircleAll* area, int32_t dame) {
    if (!area) return;
    const engine::Vec2 centre = area->transform()->position().xy();
    // One strike per collider: every fighter's template gives it a single collider on the
    // layers the hit areas look at.
    // The room is held by this call while game code runs in the loop, and handed back after.
    std::vector<engine::Collider2D*> hits = std::move(overlapHits);
    engine::Physics2D::OverlapCircleAll(centre, area->lookRadius, area->layerMask, hits);
    for (engine::Collider2D* collider : hits) {
        CharacterBase* target = collider->gameObject()->GetComponentInParent<CharacterBase>();
        if (!target || target == player) continue;
        target->GetDame(dame, gameObject());
        engine::Vec3 at{centre.x, centre.y, 0};
        if (const auto closest = collider->ClosestPoint(centre)) {
            at = {closest->x, closest->y, 0};
        } else {
            engine::Log::Debug("NUll Closest");
        }
        if (spawnEffectDame) spawnEffectDame(at);
    }
    if (hits.capacity() > overlapHits.capacity()) overlapHits = std::move(hits);
}

void PlayerAttack::HalderEventAttackLong(const WeaponData& weapon) {
    const engine::Template* prefab = weapon.ArrowPref();
    if (!prefab || !positionArrow || !player) return;
    engine::Transform* parent = levelParent ? levelParent() : nullptr;
    engine::GameObject* go = parent ? PoolExtension::Spawn(*prefab, parent) : PoolExtension::Spawn(*prefab);
    if (!go) return;
    auto* arrow = go->GetComponent<WeaponArrow>();
    if (!arrow) {
        PoolExtension::Recycle(go);
        return;
    }
    const engine::Vec3 muzzle = positionArrow->position();
    go->transform()->SetPosition({muzzle.x, muzzle.y, 0});
    engine::Rect bounds;
    if (levelBounds && levelBounds(bounds)) arrow->SetBounds(bounds);
    arrow->Action(positionArrow->right().xy(), weapon.Speed(), player->Dame());

    // The string's own snap as the arrow leaves: each bow sounds its own.
    const std::vector<std::string>& sounds = weapon.lstSoundATSword();
    engine::SoundLibrary& library = engine::SoundLibrary::Main();
    if (!sounds.empty() && SoundManager::HasInstance() && library.Contains(sounds.front()))
        SoundManager::Instance()->PlaySound(library.Get(sounds.front()), 1.0f);
}

}  // namespace game

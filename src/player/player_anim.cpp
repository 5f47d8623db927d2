/*
 * Turns the hero's status into a skeleton animation and a sound. HalderAnim picks both by status;
 * attacks branch off to HalderAnimAttack, which also looks at the weapon in hand and at whether
 * the hero touches a wall. The step sound takes another path: it comes from an event inside the
 * animation, through the listener that Awake adds and OnDestroy removes. SetSkin and AddSkin
 * rebuild the worn skin, the first from nothing and the second on top of the present one.
 */
#include "player/player_anim.h"

#include "app/sound_manager.h"
#include "data/weapon_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_library.h"
#include "platform/skeleton/skeleton_animation.h"
#include "player/enum_player_status.h"
#include "player/player.h"
#include "player/player_movement.h"

namespace game {

void PlayerAnim::Awake() {
    if (!animmation) return;
    // Loading the data replaces the animation state, and with it any listener: load it first.
    if (!animmation->valid() && !animmation->skeletonDataName.empty())
        animmation->Initialize(animmation->skeletonDataName);
    // Remembers which animation got the listener, so OnDestroy removes it from that same one even
    // if animmation has been pointed elsewhere since.
    listened_ = animmation;
    eventListener_ = animmation->state().AddEventListener(
        [this](engine::TrackEntry& entry, const engine::Event& e) { HalderEvent(&entry, e); });
}

void PlayerAnim::OnDestroy() {
    // The listener captures this component, so it has to go before the component does; nothing is
    // removed when Awake registered none.
    if (engine::SkeletonAnimation* anim = listened_.Get()) anim->state().RemoveListener(eventListener_);
    eventListener_ = 0;
}

void PlayerAnim::HalderEvent(engine::TrackEntry* /*entry*/, const engine::Event& e) {
    // Step sounds follow the animation's own timing, which is why the RUN case below starts no
    // sound. Events with other names are ignored.
    if (e.name == evtStep) PlaySound(audioRun);
}

void PlayerAnim::HalderAnim(EnumPlayerStatus typeAnim, Callback callBack) {
    switch (typeAnim) {
        case EnumPlayerStatus::RUN:
            SetAnim(0, animRun, true);
            break;
        case EnumPlayerStatus::JUMP:
            SetAnim(0, animJump, true, std::move(callBack));
            break;
        case EnumPlayerStatus::JUMPFALL:
            SetAnim(0, animJumpFall, true, std::move(callBack));
            break;
        case EnumPlayerStatus::DASH:
            SetAnim(0, animDash, true, std::move(callBack));
            PlaySound(DashSound);
            break;
        case EnumPlayerStatus::ATTACK1:
        case EnumPlayerStatus::ATTACK2:
        case EnumPlayerStatus::ATTACK3:
            HalderAnimAttack(typeAnim, std::move(callBack));
            break;
        case EnumPlayerStatus::CLIMB:
            SetAnim(0, animClimb, false, std::move(callBack));
            PlaySound(ClimbSound);
            break;
        case EnumPlayerStatus::DIE:
            SetAnim(0, animDie, false, std::move(callBack));
            PlaySound(talkingDamage);
            break;
        case EnumPlayerStatus::GETDAME:
            SetAnim(0, animGetDame, false, std::move(callBack));
            PlaySound(talkingDamage);
            break;
        case EnumPlayerStatus::WIN:
            SetAnim(0, animWin, false, std::move(callBack));
            PlaySound(audioWin);
            break;
        case EnumPlayerStatus::STUN:
            SetAnim(0, animStun, false, std::move(callBack));
            PlaySound(talkingDamage);
            break;
        case EnumPlayerStatus::JUMPBEFOR:
            SetAnim(0, animJumpBefor, false, std::move(callBack));
            PlaySound(JumpSound);
            break;
        // IDLE and NONE arrive here, as would a value outside the enumeration, so the hero always
        // has something to play.
        default:
            AnimIdle(0, true, std::move(callBack));
            break;
    }
}

void PlayerAnim::HalderAnimAttack(EnumPlayerStatus typeAnim, Callback callBack) {
    // The three attacks become positions 0, 1 and 2, used for both the animation names and the
    // sounds; ATTACK3, for example, reads the third entry of each list.
    int index = 0;
    switch (typeAnim) {
        case EnumPlayerStatus::ATTACK1:
            index = 0;
            break;
        case EnumPlayerStatus::ATTACK2:
            index = 1;
            break;
        case EnumPlayerStatus::ATTACK3:
            index = 2;
            break;
        default:
            return;
    }
    const WeaponData* weapon = player ? player->Weapon : nullptr;
    const bool onWall = playerMovement && playerMovement->PlayerTourch() == game::PlayerTourch::WALL;
    // On a wall the attack number no longer matters: all three share one animation and one fixed
    // sound position. Only a SORT weapon gets the weapon version; a LONG one is played like bare
    // hands.
    if (onWall) {
        const bool sword = weapon && weapon->GetTypeWeapon() == TypeWeapon::SORT;
        if (sword) {
            SetAnim(0, climbAttackWeapon, false, std::move(callBack));
            PlaySound(WeaponClip(weapon, 2));
        } else {
            SetAnim(0, climbAttack, false, std::move(callBack));
            PlaySound(ClipAt(lstSoundATHand, 1));
        }
        return;
    }
    SetAnim(0, GetStringAnimByWeapon(weapon, index), false, std::move(callBack));
    PlaySound(GetAudioClipByWeaponIndex(weapon, index));
}

std::string PlayerAnim::GetStringAnimByWeapon(const WeaponData* data, int index) const {
    // The weapon's type is decided first: no weapon and type NONE share the bare-hand list, LONG
    // has a single animation for every index, and the rest are told apart by ID in MeleeWp.
    if (!data || data->GetTypeWeapon() == TypeWeapon::NONE) return NameAt(lstAttackNone, index);
    if (data->GetTypeWeapon() == TypeWeapon::LONG) return longAttack;
    return MeleeWp(data, index);
}

std::string PlayerAnim::MeleeWp(const WeaponData* wp, int index) const {
    if (!wp) return {};
    switch (wp->ID()) {
        case WeaponID::SWORD_NORMAL:
            return NameAt(lstAttackSwordNormal, index);
        case WeaponID::SWORD_GOOD:
            return NameAt(lstAttackSwordGood, index);
        case WeaponID::SWORD_VIP:
            return NameAt(lstAttackSwordVip, index);
        case WeaponID::SWORD_LEGAND:
            return NameAt(lstAttackSwordLegend, index);
        // An ID without its own list gives an empty name, the same result NameAt gives for an
        // index past the end.
        default:
            return {};
    }
}

// Branches in the same order as GetStringAnimByWeapon so that sound and animation belong together;
// keep the two in step. Melee sounds come from the weapon's own data, so they need no switch on
// the ID.
PlayerAnim::Clip PlayerAnim::GetAudioClipByWeaponIndex(const WeaponData* data, int index) const {
    if (!data || data->GetTypeWeapon() == TypeWeapon::NONE) return ClipAt(lstSoundATHand, index);
    if (data->GetTypeWeapon() == TypeWeapon::LONG) return longAttackSound;
    return WeaponClip(data, index);
}

void PlayerAnim::SetSkin(const std::vector<std::string>& lstSkin) {
    if (!animmation) return;
    engine::Skeleton& skeleton = animmation->skeleton();
    // Starts from an empty skin, so everything added earlier, such as a weapon's look, is gone
    // unless it is in lstSkin.
    engine::Skin skin("Skin");
    for (const std::string& name : lstSkin)
        skin.AddSkin(skeleton.data().FindSkin(name));
    skeleton.SetSkin(skin);
    // The slots are reset only after the new skin is in place, so that the reset works with the
    // new skin.
    skeleton.SetSlotsToSetupPose();
}

void PlayerAnim::AddSkin(const std::string& skinAdd) {
    if (!animmation) return;
    engine::Skeleton& skeleton = animmation->skeleton();
    // Works on a copy of the worn skin and then sets the result, which keeps the parts already
    // worn; with no skin yet it starts from an empty one.
    engine::Skin skin = skeleton.skin() ? *skeleton.skin() : engine::Skin("Skin");
    skin.AddSkin(skeleton.data().FindSkin(skinAdd));
    skeleton.SetSkin(skin);
    skeleton.SetSlotsToSetupPose();
}

void PlayerAnim::PlaySound(const Clip& clip) const {
    // A null clip means silence, so the lookups below can return null for a missing sound without
    // their callers testing it.
    if (!clip || !SoundManager::HasInstance()) return;
    SoundManager::Instance()->PlaySound(clip, 1.0f);
}

PlayerAnim::Clip PlayerAnim::ClipAt(const std::vector<Clip>& list, int index) {
    // The lists may be shorter than the attack chain: with two clips, index 2 gives null instead
    // of reading past the end.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
}

std::string PlayerAnim::NameAt(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(index)];
}

// The weapon holds sound names, not clips, so the name is looked up in the main library on each
// call, after the same range test as in ClipAt.
PlayerAnim::Clip PlayerAnim::WeaponClip(const WeaponData* weapon, int index) {
    if (!weapon) return nullptr;
    const std::vector<std::string>& names = weapon->lstSoundATSword();
    if (index < 0 || index >= static_cast<int>(names.size())) return nullptr;
    return engine::SoundLibrary::Main().Get(names[static_cast<size_t>(index)]);
}

}  // namespace game

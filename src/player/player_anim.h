#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/weak_ref.h"
#include "player/spine_base.h"

namespace engine {
class AudioClip;
class TrackEntry;
struct Event;
}  // namespace engine

namespace game {

class Player;
class PlayerMovement;
class WeaponData;
// Declared in full by player/enum_player_status.h.
enum class EnumPlayerStatus : int32_t;

// The hero's animation driver: turns a status into an animation on track 0 and a sound, picks
// the attack animation by weapon and contact state, plays the footstep on the run's step event,
// and dresses the skeleton with composite skins. Every name and sound is authored by the hero's
// template.
class PlayerAnim final : public SpineBase {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    // The hero; gives the weapon in hand. Set by the template.
    Player* player = nullptr;
    // Gives the contact state (air, wall, ground). Set by the template.
    PlayerMovement* playerMovement = nullptr;

    // Animation per status.
    std::string animRun, animJump, animJumpFall, animJumpBefor, animClimb, animDash, animDie, animGetDame,
        animWin, animStun;
    // Attack animations, hit 1 to 3: bare hand, then one list per sword.
    std::vector<std::string> lstAttackNone;
    std::vector<std::string> lstAttackSwordNormal, lstAttackSwordGood, lstAttackSwordVip,
        lstAttackSwordLegend;
    // Bow attack (every hit), wall attack bare-handed or with a bow, wall attack with a sword.
    std::string longAttack, climbAttack, climbAttackWeapon;

    // Bare-hand hit sounds (at least 3; index 1 also serves the wall attack) and the bow's.
    std::vector<Clip> lstSoundATHand;
    Clip longAttackSound;
    // Status sounds; audioRun is the footstep. Any may be null (silent).
    Clip DashSound, ClimbSound, JumpSound, talkingDamage, audioRun, audioWin;
    // Name of the footstep event keyed in the run animation.
    std::string evtStep;

    // Creation hook: listens to the skeleton's animation events.
    void Awake() override;
    void OnDestroy() override;

    // Plays the footstep when `e` is the step event.
    void HalderEvent(engine::TrackEntry* entry, const engine::Event& e);
    // Plays the status's animation on track 0 and its sound; `callBack` runs when it completes
    // (dropped for RUN). Called by Player at every status change.
    void HalderAnim(EnumPlayerStatus typeAnim, Callback callBack = nullptr);
    // The attack animation and sound of ATTACK1..3 for the weapon in hand and the contact state;
    // any other status does nothing.
    void HalderAnimAttack(EnumPlayerStatus typeAnim, Callback callBack = nullptr);

    // Attack animation of hit `index` (0..2) for `data` (null: bare hand).
    std::string GetStringAnimByWeapon(const WeaponData* data, int index) const;
    // Sword attack animation of hit `index`; empty for an id that is not one of the four swords.
    std::string MeleeWp(const WeaponData* wp, int index) const;
    // Hit sound of hit `index` for `data` (null: bare hand); null when none is authored.
    Clip GetAudioClipByWeaponIndex(const WeaponData* data, int index) const;

    // Replaces the look with a new composite skin "Skin" of every named skin (names the skeleton
    // does not hold add nothing) and resets the slots to the setup pose.
    void SetSkin(const std::vector<std::string>& lstSkin);
    // Adds a named skin into the current look (until the next SetSkin) and resets the slots.
    void AddSkin(const std::string& skinAdd);

  private:
    // Plays a clip at volume scale 1 through the game's sound manager; null plays nothing.
    void PlaySound(const Clip& clip) const;
    // Element `index` of a list, or nothing when the list is too short.
    static Clip ClipAt(const std::vector<Clip>& list, int index);
    static std::string NameAt(const std::vector<std::string>& list, int index);
    // Sound `index` of the weapon's own list, from the sound library; null when missing.
    static Clip WeaponClip(const WeaponData* weapon, int index);

    // The skeleton listened to, and the listener id there (0 when none).
    engine::WeakRef<engine::SkeletonAnimation> listened_;
    int eventListener_ = 0;
};

}  // namespace game

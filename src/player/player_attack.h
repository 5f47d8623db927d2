#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/weak_ref.h"
#include "player/enum_player_status.h"
#include "player/turn_attack.h"

namespace engine {
class Collider2D;
class SkeletonAnimation;
class TrackEntry;
class Transform;
struct Event;
}  // namespace engine

namespace game {

class OverlapCircleAll;
class Player;
class PlayerAnim;
class PlayerMovement;
class WeaponData;

namespace EventKey {
struct PlayerChange;
}

// The hero's attack presses, three-hit combo and strikes: each press while a hit plays queues
// the next hit, which starts when the current hit's animation completes; a bow shot is a one-hit
// combo. The blow lands on the attack animation's impact event: every fighter inside the hit
// area of the weapon and contact state takes one strike per collider, or the bow looses an arrow.
class PlayerAttack final : public engine::Component {
  public:
    // Name of the impact event keyed in the attack animations (authored).
    std::string eventATK;
    Player* player = nullptr;
    PlayerAnim* playerAnim = nullptr;
    PlayerMovement* playerMovemenet = nullptr;
    // Hit areas, hung under the turning display so they face with the hero: bare hand, sword,
    // and the same two while clinging to a wall (a bow on a wall strikes as a bare hand).
    OverlapCircleAll* circleAttackHand = nullptr;
    OverlapCircleAll* circleAttackSort = nullptr;
    OverlapCircleAll* circleAttackHandWall = nullptr;
    OverlapCircleAll* circleAttackSortWall = nullptr;
    // The bow's muzzle: arrows start here and fly along its right axis.
    engine::Transform* positionArrow = nullptr;
    // The attack statuses (authored; needs ATTACK1, ATTACK2 and ATTACK3).
    std::vector<EnumPlayerStatus> lstStatusIdle;

    game::TurnAttack TurnAttack;

    // The level the hero plays in, given by the template (each may be empty: no level). The
    // parent of the level's short-lived objects (arrows, effects); may return null.
    std::function<engine::Transform*()> levelParent;
    // The level's world extent; false when none is known.
    std::function<bool(engine::Rect&)> levelBounds;
    // Shows the hit effect at a world point.
    std::function<void(engine::Vec3)> spawnEffectDame;

    // True while the hero's status is one of the attack statuses.
    bool IsAttacking() const;
    // Ends the combo and returns to IDLE from an attack status.
    void SetUpNoneAttack();
    // The completion step of a hit: the next queued hit, or the end of the combo.
    void DoAttack();
    // The impact handler: strikes or looses an arrow when `e` is the impact event.
    void EventDamage(engine::TrackEntry* entry, const engine::Event& e);
    // Strikes every fighter overlapping `area` (one strike per collider) with `dame`.
    void HalderEventDameByOverlapCircleAll(const OverlapCircleAll* area, int32_t dame);
    // Looses one of the weapon's arrows from the muzzle.
    void HalderEventAttackLong(const WeaponData& weapon);

    // Listens to the impact events of the hero's skeleton.
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // Handles a press waiting in inputAttack.
    void HandlePress();
    // Whether the status is one of the three hits.
    static bool IsHit(EnumPlayerStatus s);
    // A hero set up for a new life (or hit, healed, armed) with no hit playing has no combo.
    void HalderPlayerChange(const EventKey::PlayerChange& e);

    bool inputAttack = false;
    // Room for the colliders a hit finds, reused from hit to hit.
    std::vector<engine::Collider2D*> overlapHits;
    // The skeleton listened to, and the listener id there (0 when none).
    engine::WeakRef<engine::SkeletonAnimation> listened;
    int eventListener = 0;
};

}  // namespace game

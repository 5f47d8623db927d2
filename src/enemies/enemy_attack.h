#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class AudioClip;
class Collider2D;
class SkeletonAnimation;
class TrackEntry;
struct Event;
}  // namespace engine

namespace game {

class EnemyAnim;
class EnemyBase;
class OverlapCircleAll;
class Player;

// An enemy's melee attack: plays an attack animation, lands the hit on the animation's hit
// event against the hero inside the attack circle, and cools down before the next one.
class EnemyAttack : public engine::Component {
  public:
    using Callback = std::function<void()>;

    EnemyAnim* enemyAnim = nullptr;
    // Name of the animation event at which the hit lands.
    std::string eventATK;
    // The hit area; no hit lands without one.
    OverlapCircleAll* circleAttackInfo = nullptr;
    EnemyBase* enemyBase = nullptr;
    // Seconds of real time before the next attack may start.
    float timeDelayAttack = 1;
    std::shared_ptr<engine::AudioClip> soundAttack;

    bool CanAttack() const { return canAttack; }

    // Listens to the skeleton's events; the first attack is ready.
    void Awake() override;
    // Starts an attack; `callback` runs when its animation ends, or at once while cooling down.
    virtual void Attack(Callback callback);

    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // The hero of the level (the level manager's, else the first in the scene); may be null.
    static Player* Hero();
    // Handler of the skeleton's animation events.
    virtual void EventDamege(engine::TrackEntry* trackEntry, const engine::Event& e);

    engine::TweenHandle tween;
    bool canAttack = false;
    // Room for the colliders a strike finds, reused from strike to strike.
    std::vector<engine::Collider2D*> overlapHits;

  private:
    engine::WeakRef<engine::SkeletonAnimation> listened;
    int eventListener = 0;
};

}  // namespace game

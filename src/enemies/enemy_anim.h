#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/spine_base.h"

namespace engine {
class AudioClip;
}

namespace game {

class EnemyBase;

// Plays an enemy's animations on track 0 and their sounds. While the enemy is dead only the
// death animation may start.
class EnemyAnim : public SpineBase {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    std::string anim_Die;
    std::string anim_GetDame;
    // Attack animations; one is picked at random for each attack.
    std::vector<std::string> lstStrAttack;
    std::string anim_Walk;
    Clip getDame;
    Clip die;
    // Found on the same object at creation.
    EnemyBase* enemyBase = nullptr;

    // Loads the skeleton (so listeners added later stay on its state) and finds the EnemyBase.
    void Awake() override;

    // The death animation once, then `callBack`; with the death sound.
    virtual void SetAnimDie(Callback callBack = nullptr);
    // The hit animation once, then `callBack`; with the hit sound. Nothing while dead.
    virtual void SetAnimGetDame(Callback callBack = nullptr);
    // A random attack animation once, then `callBack`. Nothing while dead.
    virtual void SetAnimAttack(Callback callBack = nullptr);
    // The walk animation, looping. Nothing while dead.
    virtual void SetAnimWalk(Callback callBack = nullptr);

  protected:
    bool IsDead() const;
    static void PlayClip(const Clip& clip);
};

}  // namespace game

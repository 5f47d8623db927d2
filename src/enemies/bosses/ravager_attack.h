#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "enemies/enemy_attack.h"
#include "platform/core/weak_ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class AudioClip;
class Rigidbody2D;
class SkeletonAnimation;
class Template;
}  // namespace engine

namespace game {

class BeamRayCast;

// The ravager's attack: a roar and a wind-up, then a charge; each slam into a wall shakes the
// camera and throws up dust. Until the last of `turnMove` slams it strikes, turns and charges
// again; after the last it stands dazed for `timeStun` seconds. Its melee strike is the common
// one, on the strike animation's hit event.
class RavagerAttack final : public EnemyAttack {
  public:
    enum class RavagerAttackType : int32_t { NONE = 0, MOVE = 1, ATTACK = 2, SHOCK = 3 };

    engine::Rigidbody2D* rb2D = nullptr;
    // Wall ahead; the dust of a slam rises where it sits.
    BeamRayCast* beamFace = nullptr;
    std::string animMove;
    std::string animAttack;
    std::string animShock;
    std::string animMoveBefor;
    // Name of the footstep event of the animations.
    std::string evtStep;
    std::shared_ptr<engine::AudioClip> audioBefor;
    std::shared_ptr<engine::AudioClip> audioStep;
    // Charge speed, units/s.
    float speedTarget = 11;
    // Slams per attack.
    int turnMove = 3;
    // Seconds (real time) the ravager stays dazed.
    float timeStun = 3;
    // Dust of a slam (pooled); may be null.
    const engine::Template* particle = nullptr;

    RavagerAttackType AttackType() const { return attackType; }
    int CurTurnMove() const { return curTurnMove; }
    int Step() const { return step; }

    // Listens to the footsteps as well as the strike.
    void Awake() override;
    // Ignores the cool-down: roar, wind-up, then the charges.
    void Attack(Callback callback) override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void HalderStep(const engine::Event& e);
    void Slam();
    void Charge();

    Callback callback;
    int curTurnMove = 0;
    RavagerAttackType attackType = RavagerAttackType::NONE;
    // The daze timer.
    engine::TweenHandle tweenCur;
    int step = 0;
    engine::WeakRef<engine::SkeletonAnimation> stepListened;
    int stepListener = 0;
};

}  // namespace game

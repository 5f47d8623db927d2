#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "enemies/enemy_attack.h"

namespace engine {
class AudioClip;
class Rigidbody2D;
}  // namespace engine

namespace game {

class BeamRayCast;
class DragonFire;

// The dragon's attack, which never ends once begun: it charges the way it faces breathing fire;
// at a wall it stops, is dazed for `timeStun` seconds (real time) with the fire out, turns round
// and charges back. The state machine stays in ATTACK until the dragon dies.
class DragonAttack final : public EnemyAttack {
  public:
    enum class Status : int32_t { NONE = 0, SETUPHIGH = 1, ATTACK = 2, STUN = 3 };

    Status CurAttackStatus = Status::NONE;
    engine::Rigidbody2D* rb2D = nullptr;
    // Wall ahead.
    BeamRayCast* beamFace = nullptr;
    DragonFire* particleFire = nullptr;
    // Wind-up, charge and dazed animations.
    std::string animMove;
    std::string animAttack;
    std::string animShock;
    // Charge speed, units/s.
    float speedMove = 7;
    // Seconds (real time) the dragon stays dazed after a wall.
    float timeStun = 2.5f;
    // Sounds of the fire breath at each charge and of the crash into a wall; either may be null.
    std::shared_ptr<engine::AudioClip> soundFire;
    std::shared_ptr<engine::AudioClip> soundCrash;

    // Gives the fire the dragon's damage and puts it out.
    void Start() override;
    // Begins the endless charge; `callback` is never invoked.
    void Attack(Callback callback) override;
    void FixedUpdate() override;
    void Update() override;
    // The charge stops, the daze timer is cancelled and the fire goes out, particles and all.
    void OnDisable() override;

  private:
    void Charge();
    void Stun();
};

}  // namespace game

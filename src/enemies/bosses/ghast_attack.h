#pragma once

#include <cstdint>
#include <string>

#include "enemies/enemy_attack.h"
#include "platform/core/math.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Rigidbody2D;
class Template;
class Transform;
}  // namespace engine

namespace game {

class BeamRayCast;

// The ghast's attack: the first one lifts it to its flying height; every attack then glides along
// the arena dropping a bullet at the end of each glide loop, and at a wall it turns, spits a
// volley of aimed bullets and hangs dazed before the attack ends.
class GhastAttack final : public EnemyAttack {
  public:
    enum class Status : int32_t { NONE = 0, SETUPHIGH = 1, MOVE = 2, ATTACK = 3, STUN = 4 };

    engine::Rigidbody2D* rb2D = nullptr;
    // Wall ahead (authored).
    BeamRayCast* beamFace = nullptr;
    std::string animMove;
    std::string animAttack;
    std::string animShock;
    std::string animIdle;
    // Height of the first rise, units (over one second).
    float highPlus = 3;
    // Glide speed, units/s.
    float speedMove = 3;
    // Mouth shots per volley.
    int timeAttack = 3;
    // Seconds (real time) the ghast hangs dazed after a volley.
    float timeStun = 2;
    const engine::Template* ghastBulletPref = nullptr;
    // Where dropped and spat bullets appear.
    engine::Transform* pointDown = nullptr;
    engine::Transform* pointMouth = nullptr;
    // Bullet speed, units/s.
    float speedBullet = 6;

    // Phase of the attack under way; NONE before the first.
    Status CurAttackStatus = Status::NONE;

    bool MoveHight() const { return moveHight; }
    int CurTimeAttack() const { return curTimeAttack; }

    // Ignores the cool-down: every attack rises (the first time) and glides.
    void Attack(Callback callback) override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

  protected:
    // The spit: an aimed bullet from the mouth at the hero's position of that moment.
    void EventDamege(engine::TrackEntry* trackEntry, const engine::Event& e) override;

  private:
    void Glide();
    void Volley();
    void DropBullet();
    void FireBullet(engine::Transform* from, engine::Vec2 direction);

    Callback callback;
    // The rise, then the daze timer.
    engine::TweenHandle tweenGhast;
    int curTimeAttack = 0;
    bool moveHight = false;
};

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/enemy_attack.h"
#include "platform/core/math.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class AudioClip;
class Template;
class Transform;
}  // namespace engine

namespace game {

class BeamRayCast;
class LaserWitch;

// The witch's attack: a series of `turnAttack` turns. Each turn she vanishes and reappears at
// one of her arena's fixed points; every turn but the last on the hero's floor, sweeping it with
// her beam, and the last at the centre, dropping a row of bullets. Then she is exhausted for
// `timeDelayAttack` seconds and the series ends. Timers run on real time.
class WitchAttack final : public EnemyAttack {
  public:
    // Indices of the teleport points: the centre, then one pair per floor (odd: the hero is
    // right of the centre, even: left).
    static constexpr int kPointCentre = 0;
    static constexpr int kFloors = 3;

    // Turns per series.
    int turnAttack = 3;
    // Seconds the beam stays on in a laser turn, and the pause after it (real time).
    float timeAttack = 2;
    float timeAffterAttack = 2;
    LaserWitch* laser = nullptr;
    // One sensor across each floor, floor 0 first.
    std::vector<BeamRayCast*> lstCheckSpace;
    // Seven points in world space (their objects do not move with her).
    std::vector<engine::Transform*> lstPointTele;
    // Where the bullets of the last turn appear.
    std::vector<engine::Transform*> lstPointAttackType2;
    const engine::Template* bulletPref = nullptr;
    // Bullet speed, units/s.
    float speedBullet = 5;
    std::string pre_Blink;
    std::string blink;
    std::string pre_Attack;
    std::string attack;
    // Holds the points and sensors as the template builds them under her; moved under her
    // parent at her first frame, keeping its place, so nothing of the arena moves as she blinks.
    // May be null.
    engine::Transform* arena = nullptr;
    // Sounds of her vanishing, her beam and her bullet row; any may be null.
    std::shared_ptr<engine::AudioClip> soundBlink;
    std::shared_ptr<engine::AudioClip> soundLaser;
    std::shared_ptr<engine::AudioClip> soundBullet;

    bool IsAttacking() const { return isAttacking; }
    bool IsStun() const { return isStun; }
    int CurTurnAttack() const { return curTurnAttack; }
    // Where the current turn reappears, world units.
    engine::Vec3 TransformTarget() const { return transformTarget; }

    // Index of the point the hero's floor calls for: 1, 3 or 5 for a hero right of the centre on
    // floor 0, 1 or 2, the even neighbour for one left of it, and 1 when no sensor sees the hero.
    int FindPointTele();

    // Leaves the arena's points and sensors in place.
    void Start() override;
    // Starts a series; never refused (the series and the pause pace her).
    void Attack(Callback callback) override;
    // Cancels every pending step of the series and puts the beam out.
    void OnDisable() override;

  private:
    void DoAttack();
    void Teleport(bool bulletTurn);
    void AfterBlink(bool bulletTurn);
    void LaserTurn();
    void EndLaserTurn();
    void BulletTurn();
    void DropBullets();
    // The enemy alive and this component running: guards every completion and timer.
    bool Running() const;

    Callback callback;
    int curTurnAttack = 0;
    bool isAttacking = false;
    bool isStun = false;
    engine::Vec3 transformTarget;
    // The pause after a laser turn, and the end of the beam of a laser turn.
    engine::TweenHandle tweenAttack;
    engine::TweenHandle tweenLaser;
};

}  // namespace game

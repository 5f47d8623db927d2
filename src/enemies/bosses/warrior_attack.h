#pragma once

#include <cstdint>
#include <vector>

#include "enemies/enemy_attack.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

namespace engine {
class Template;
struct Collision2D;
}  // namespace engine

namespace game {

class BeamRayCast;

// The warrior's attack: a leap toward the side it faces; each landing fires `timeFire` pairs of
// bullets along the ground, one each way, `timeDelay` seconds apart, then the attack ends and
// cools down. Its melee hit knocks the hero down.
class WarriorAttack final : public EnemyAttack {
  public:
    // Wall ahead and ground below (authored).
    BeamRayCast* beamFace = nullptr;
    BeamRayCast* beamDownward = nullptr;
    // Leap velocity, units/s: x toward the facing side, y up.
    engine::Vec2 force{6, 14};
    // Bullet pairs per landing, and seconds (game time) after each pair.
    int timeFire = 3;
    float timeDelay = 0.5f;
    const engine::Template* bulletPref = nullptr;
    // Bullet speed, units/s.
    float speed = 8;
    // Where the bullets start, from this component's object, units: above the floor they fly over.
    engine::Vec2 fireOffset{0, 0.6f};

    bool Attacking() const { return attacking; }
    // Bullet routines under way (each landing starts one).
    int RoutinesRunning() const;

    void Awake() override;
    void Attack(Callback callback) override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnDisable() override;

    // Stops every bullet routine this attack started and forgets the attack under way.
    void StopRoutines();

  protected:
    void EventDamege(engine::TrackEntry* trackEntry, const engine::Event& e) override;

  private:
    engine::Coroutine FireRoutine();
    void FirePair();

    Callback callback;
    bool attacking = false;
    std::vector<engine::CoroutineHandle> lstRoutine;
    int running = 0;
};

}  // namespace game

#pragma once

#include "enemies/enemy_status.h"
#include "platform/core/math.h"
#include "platform/tween/tween_handle.h"
#include "player/character_base.h"
#include "player/dir_horizontal.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class Template;
}  // namespace engine

namespace game {

class BeamRayCast;
class EnemyAnim;
class EnemyAttack;
class EnemyHeartBar;

// Every monster and boss: patrols its platform, notices the hero with its eyes, chases and
// attacks in reach, staggers when hit and dies with a push, a coin drop and a counted kill.
// Special enemies and bosses derive from it and replace the virtual steps their kinds change.
class EnemyBase : public CharacterBase {
  public:
    // The visual child; its local rotation about y gives the facing (0 right, 180 left).
    engine::Transform* display = nullptr;
    EnemyAnim* enemyAnim = nullptr;
    BeamRayCast* eye_Befor = nullptr;
    BeamRayCast* eye_After = nullptr;
    BeamRayCast* distan_attack = nullptr;
    EnemyHeartBar* enemyBar = nullptr;
    EnemyAttack* enemyAttack = nullptr;
    engine::Collider2D* col2D = nullptr;
    engine::Rigidbody2D* rg2D = nullptr;
    // Impulse of the death push (N·s); x turns away from the killer.
    engine::Vec2 forceDie{5, 5};
    // Blood burst at the point of a hit (an audio source on the same object plays along); may be null.
    engine::ParticleSystem* particleBlood = nullptr;
    // Death effect of bosses; may be null.
    const engine::Template* particleDiePref = nullptr;
    // Impulse along world +x given by every hit (N·s).
    float a = 0;

    engine::Rigidbody2D* Rg2D() const { return rg2D; }
    engine::Transform* Display() const { return display; }
    EnemyStatus CurStatus() const { return curStatus; }
    // RIGHT while the display's local rotation about y is exactly 0, else LEFT.
    DirHorizontal dirFace() const;
    // curHeart / originHeart.
    float PercentHeart() const;

    // Heart and damage from the level map above (when there is one), then the current values.
    void Awake() override;
    // Takes `dame` from `objMakeDame` (may be null): stagger, or death at no heart left.
    void GetDame(int32_t dame, engine::Object* objMakeDame) override;
    // Where the enemy's short-lived objects go: the level map it stands in, else the level
    // manager's current map; null outside any.
    engine::Transform* MapParent() const;
    // Turns around; ignored once dead.
    void Flip();
    // Faces `dir` (NONE: nothing); ignored once dead.
    void Flip(DirHorizontal dir);

  protected:
    void Start() override;
    void Update() override;
    // Chooses afterUpdateStatus from the sensors.
    virtual void SetupStatus();
    // Enters `status` unless it is current; true for states that keep the enemy acting.
    virtual bool SetStatus(EnemyStatus status);
    virtual void Die(engine::Object* objMakeDame);
    void OnDisable() override;

    // Whether any collider the sensor hits belongs to the hero.
    static bool SeesPlayer(BeamRayCast* sensor);
    // World position of a GameObject or a component's object; false for anything else or null.
    static bool PositionOf(const engine::Object* obj, engine::Vec3& position);
    // The floating damage text of a hit of `dame`, near the enemy.
    void ShowDameText(int32_t dame);
    // Blood at the body's point nearest `objMakeDame`, with its sound; nothing without one.
    void Bleed(engine::Object* objMakeDame);

    EnemyStatus curStatus = EnemyStatus::NONE;
    EnemyStatus afterUpdateStatus = EnemyStatus::NONE;
    // The pending death timer.
    engine::TweenHandle tween;
};

}  // namespace game

/*
 * Drives an ordinary enemy as a small state machine. Each frame Update lets SetupStatus choose a
 * status from the sensors and SetStatus enter it, while attacks and hits hold their status until a
 * callback returns it to IDLE. GetDame takes health and either staggers the enemy or hands over to
 * Die, which ends in deactivation. Status and health together decide whether it can still be hit
 * or turned.
 */
#include "enemies/enemy_base.h"

#include <string>

#include "app/sound_manager.h"
#include "enemies/beam_ray_cast.h"
#include "enemies/detech_player.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_attack.h"
#include "enemies/enemy_heart_bar.h"
#include "enemies/rule_dame_and_heart.h"
#include "level/in_game_manager.h"
#include "level/level_map.h"
#include "level/spawner_coin.h"
#include "level/spawner_text_dame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"

namespace game {

DirHorizontal EnemyBase::dirFace() const {
    // Only a y angle of exactly 0 reads as right, so both 180 and -180 mean left, as does a
    // missing display.
    return display && display->localEulerAngles().y == 0 ? DirHorizontal::RIGHT : DirHorizontal::LEFT;
}

float EnemyBase::PercentHeart() const {
    // The cast keeps the fraction: 30 of 120 gives 0.25, where integer division would give 0.
    return originHeart != 0 ? static_cast<float>(curHeart) / static_cast<float>(originHeart) : 0.0f;
}

void EnemyBase::Awake() {
    // Strength follows the map the enemy stands in; outside a map the authored values stay.
    if (engine::GameObject* parent = gameObject()->parent()) {
        if (const LevelMap* map = parent->GetComponentInParent<LevelMap>()) {
            const LevelInfo info = RuleDameAndHeart::GetHeartDameNormalEnemy(map->Level());
            originHeart = info.Heart;
            originDame = info.Damage;
        }
    }
    // Runs after the map's values are in place, so the base set-up sees them and not the authored
    // ones.
    CharacterBase::Awake();
}

void EnemyBase::Start() {
    SetStatus(EnemyStatus::IDLE);
    if (enemyBar) enemyBar->Init();
}

void EnemyBase::Update() {
    switch (curStatus) {
        case EnemyStatus::NONE:
        case EnemyStatus::IDLE:
        case EnemyStatus::MOVE:
        case EnemyStatus::DETECH:
            // The default when no sensor sees the hero; SetupStatus overwrites it otherwise.
            afterUpdateStatus = EnemyStatus::MOVE;
            SetupStatus();
            SetStatus(afterUpdateStatus);
            break;
        default:
            // ATTACK, GET_DAME, DIE and WIN end through their callbacks.
            break;
    }
}

bool EnemyBase::SeesPlayer(BeamRayCast* sensor) {
    if (!sensor) return false;
    for (engine::Collider2D* c : sensor->ArrayCollider2D())
        if (DetechPlayer::PlayerOf(c)) return true;
    return false;
}

void EnemyBase::SetupStatus() {
    if (SeesPlayer(distan_attack)) {
        // Attack range outranks sight. During the cool-down the enemy waits in IDLE instead of
        // walking into the hero.
        afterUpdateStatus = enemyAttack && enemyAttack->CanAttack() ? EnemyStatus::ATTACK : EnemyStatus::IDLE;
    } else if (SeesPlayer(eye_Befor)) {
        afterUpdateStatus = EnemyStatus::DETECH;
    } else if (SeesPlayer(eye_After)) {
        afterUpdateStatus = EnemyStatus::DETECH;
        // Turns toward a hero seen only from behind.
        Flip();
    }
}

bool EnemyBase::SetStatus(EnemyStatus status) {
    // Update asks for a status every frame; returning here keeps an unchanged one from restarting
    // its animation.
    if (status == curStatus) return true;
    // Set before the switch because Attack may run its callback at once. The nested call then
    // moves ATTACK to IDLE, and nothing afterwards overwrites it.
    curStatus = status;
    switch (status) {
        case EnemyStatus::MOVE:
        case EnemyStatus::DETECH:
            if (enemyAnim) enemyAnim->SetAnimWalk();
            return true;
        case EnemyStatus::ATTACK:
            if (enemyAttack)
                enemyAttack->Attack([this] { SetStatus(EnemyStatus::IDLE); });
            else
                SetStatus(EnemyStatus::IDLE);
            return true;
        default:
            if (enemyAnim) enemyAnim->AnimIdle(0, true);
            return false;
    }
}

// Accepts a game object or a component. Anything else, null included, returns false and leaves
// `position` untouched.
bool EnemyBase::PositionOf(const engine::Object* obj, engine::Vec3& position) {
    if (const auto* go = dynamic_cast<const engine::GameObject*>(obj)) {
        position = go->transform()->position();
        return true;
    }
    if (const auto* component = dynamic_cast<const engine::Component*>(obj)) {
        position = component->transform()->position();
        return true;
    }
    return false;
}

void EnemyBase::GetDame(int32_t dame, engine::Object* objMakeDame) {
    // Stops a second hit from killing the enemy again, which would repeat the coins and the kill
    // count.
    if (curStatus == EnemyStatus::DIE || curHeart <= 0) return;
    if (rg2D) rg2D->AddForce({a, 0}, engine::ForceMode2D::Impulse);
    curHeart -= dame;

    // Comes before the death check, so the killing blow shows its number too.
    ShowDameText(dame);

    if (curHeart <= 0) {
        Die(objMakeDame);
        return;
    }

    // Assigned directly: SetStatus would play the idle animation, and would ignore a second hit
    // during the stagger instead of restarting it.
    curStatus = EnemyStatus::GET_DAME;
    if (rg2D) rg2D->SetVelocity({0, 0});
    if (enemyAnim) enemyAnim->SetAnimGetDame([this] { SetStatus(EnemyStatus::IDLE); });
    if (enemyBar) enemyBar->UpdateHeart(PercentHeart());
    Bleed(objMakeDame);
}

void EnemyBase::ShowDameText(int32_t dame) {
    const engine::Vec3 p = transform()->position();
    if (SpawnerTextDame* texts = SpawnerTextDame::Instance())
        texts->Spawner(
            {p.x + engine::Random::Range(-0.5f, 0.5f), p.y + engine::Random::Range(-0.5f, 0.5f), p.z},
            std::to_string(dame), TextDameInGame::TypeTextShow::UP);
}

void EnemyBase::Bleed(engine::Object* objMakeDame) {
    engine::Vec3 from;
    // The attacker's position is needed to choose the side of the body that bleeds, so an unknown
    // attacker draws no blood.
    if (!particleBlood || !col2D || !PositionOf(objMakeDame, from)) return;
    if (const auto point = col2D->ClosestPoint(from.xy())) {
        particleBlood->transform()->SetPosition({point->x, point->y, 0});
        particleBlood->Play();
        if (auto* source = particleBlood->GetComponent<engine::AudioSource>()) source->Play();
    }
}

void EnemyBase::Die(engine::Object* objMakeDame) {
    // Set first, so that from here on Flip, further hits and the other animations are refused.
    curStatus = EnemyStatus::DIE;
    if (enemyAnim) enemyAnim->SetAnimDie();

    tween.Kill();
    // Leaves two real-time seconds for the death animation. The timer shares `tween`, which
    // OnDisable kills, so an enemy disabled earlier is not switched off again later.
    tween =
        engine::DelayedCall(2.0f, [this] { gameObject()->SetActive(false); }).SetRealtime().SetTarget(this);

    // The corpse no longer blocks.
    if (col2D) col2D->SetIsTrigger(true);

    engine::Vec2 force = forceDie;
    engine::Vec3 from;
    // Mirrors the push when the attacker is on the right: forceDie (3, 5), enemy at x 2 and
    // attacker at x 6 give (-3, 5). An unknown attacker leaves it as authored.
    if (PositionOf(objMakeDame, from) && from.x > transform()->position().x) force.x = -force.x;
    if (rg2D) rg2D->AddForce(force, engine::ForceMode2D::Impulse);

    const engine::Vec3 p = transform()->position();
    if (SpawnerCoin* coins = SpawnerCoin::Instance()) coins->Spawner(p, engine::Random::Range(1, 3));
    if (InGameManager* manager = InGameManager::Instance()) manager->AddEnemyDie(this);
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlayDeadSound();
}

// Prefers the map the enemy stands in, then the level manager's; null when there is neither, so
// callers must accept a null parent.
engine::Transform* EnemyBase::MapParent() const {
    if (engine::GameObject* parent = gameObject()->parent())
        if (LevelMap* map = parent->GetComponentInParent<LevelMap>()) return map->transform();
    if (InGameManager* manager = InGameManager::Instance())
        if (LevelMap* map = manager->GetLevelMap()) return map->transform();
    return nullptr;
}

void EnemyBase::Flip() {
    if (curStatus == EnemyStatus::DIE || curHeart <= 0 || !display) return;
    // Writes exactly 0 for right, the value dirFace tests for.
    display->SetLocalEulerAngles(dirFace() == DirHorizontal::RIGHT ? engine::Vec3{0, 180, 0}
                                                                   : engine::Vec3{0, 0, 0});
}

// A direction other than LEFT or RIGHT leaves the facing as it is.
void EnemyBase::Flip(DirHorizontal dir) {
    if (curStatus == EnemyStatus::DIE || curHeart <= 0 || !display) return;
    if (dir == DirHorizontal::LEFT)
        display->SetLocalEulerAngles({0, -180, 0});
    else if (dir == DirHorizontal::RIGHT)
        display->SetLocalEulerAngles({0, 0, 0});
}

void EnemyBase::OnDisable() {
    tween.Kill();
}

}  // namespace game

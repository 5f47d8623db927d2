/*
 * Runs a boss from waiting to its counted death. Boss area news puts the camera on the boss and
 * starts a delayed call that returns the camera to the player and sets bossActive, which lets
 * Update reach the enemy logic. GetDame lowers the heart and either staggers the boss or calls
 * Die, which stops the attack and plays the death animation. Collapse then hides the boss, spawns
 * the effect and coins, and reports the kill to the manager through a callback.
 */
#include "enemies/bosses/boss_base.h"

#include "app/event_log.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_attack.h"
#include "enemies/rule_dame_and_heart.h"
#include "framework/event_dispatcher.h"
#include "framework/pool_extension.h"
#include "level/in_game_manager.h"
#include "level/level_map.h"
#include "level/procamera_controller.h"
#include "level/spawner_coin.h"
#include "platform/audio/audio_source.h"
#include "platform/core/weak_ref.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"
#include "player/player.h"

namespace game {

namespace {
ProcameraController* Camera() {
    return ProcameraController::HasInstance() ? ProcameraController::Instance() : nullptr;
}
InGameManager* Manager() {
    return InGameManager::HasInstance() ? InGameManager::Instance() : nullptr;
}
}  // namespace

void BossBase::Awake() {
    // The base goes first, so the level rule has the last word on heart and damage.
    EnemyBase::Awake();
    if (engine::GameObject* parent = gameObject()->parent()) {
        if (const LevelMap* map = parent->GetComponentInParent<LevelMap>()) {
            const LevelInfo info = RuleDameAndHeart::GetHeartDameBoss(map->Level());
            originHeart = info.Heart;
            originDame = info.Damage;
            curHeart = originHeart;
            curDame = originDame;
        }
    }
}

void BossBase::OnEnable() {
    EnemyBase::OnEnable();
    EventDispatcher::AddListener(this, &BossBase::HalderBossArea);
}

void BossBase::OnDisable() {
    // The delayed call captures this, so it is cancelled before the boss goes inactive.
    tweenActive.Kill();
    EventDispatcher::RemoveListener(this, &BossBase::HalderBossArea);
    EnemyBase::OnDisable();
}

void BossBase::Start() {
    // No heart bar over a boss: the boss heart bar of the screen shows it.
    SetStatus(EnemyStatus::IDLE);
}

void BossBase::Update() {
    if (bossActive) EnemyBase::Update();
}

void BossBase::SetupStatus() {
    EnemyBase::SetupStatus();
}

void BossBase::CameraOnBoss() {
    if (ProcameraController* camera = Camera()) camera->SetTarget({transform()});
}

void BossBase::CameraOnPlayer() {
    InGameManager* manager = Manager();
    Player* player = manager ? manager->GetPlayer() : nullptr;
    // Without a camera or a player the current target stays as it is.
    if (ProcameraController* camera = Camera(); camera && player) camera->SetTarget({player->transform()});
}

void BossBase::HalderBossArea(const EventKey::BossArea&) {
    CameraOnBoss();
    // News arriving during the delay replaces the pending call, so the fight starts once, counted
    // from the latest news.
    tweenActive.Kill();
    tweenActive = engine::DelayedCall(TIME_DELAY_BOSS_ACTIVE,
                                      [this] {
                                          CameraOnPlayer();
                                          bossActive = true;
                                          EventLog::Write("boss_start", {{"kind", kind}});
                                      })
                      .SetRealtime()
                      .SetTarget(this);
}

void BossBase::Bleed(engine::Object* objMakeDame) {
    engine::Vec3 from;
    // PositionOf fills `from`; when it cannot, there is no direction to bleed from and nothing
    // plays.
    if (!particleBlood || !col2D || !PositionOf(objMakeDame, from)) return;
    if (const auto point = col2D->ClosestPoint(from.xy())) {
        particleBlood->transform()->SetPosition({point->x, point->y, 0});
        particleBlood->Play();
        if (auto* source = particleBlood->GetComponent<engine::AudioSource>()) source->Play();
    }
}

void BossBase::GetDame(int32_t dame, engine::Object* objMakeDame) {
    // Further hits on a dying boss are dropped, so Die runs once from here.
    if (curStatus == EnemyStatus::DIE || curHeart <= 0) return;
    // The heart drops before the event goes out, because the heart bar reads the boss's percentage
    // when it handles that event. It may pass zero: 30 less a hit of 40 leaves -10, which still
    // counts as death.
    curHeart -= dame;
    EventDispatcher::Dispatch(EventKey::BossGetDame());
    if (curHeart <= 0) {
        Die(objMakeDame);
        // Returning here keeps the stagger animation from replacing the death animation.
        return;
    }
    if (rg2D) rg2D->SetVelocity({0, 0});
    if (enemyAnim) {
        EnemyAnim* anim = enemyAnim;
        anim->SetAnimGetDame([anim] { anim->AnimIdle(0, true); });
    }
    Bleed(objMakeDame);
}

void BossBase::Die(engine::Object*) {
    curStatus = EnemyStatus::DIE;
    // Its timers and routines end with it, so nothing of the attack outlives the boss.
    if (enemyAttack) enemyAttack->SetEnabled(false);
    // Only the sideways motion stops; a boss in the air keeps its fall.
    if (rg2D) rg2D->SetVelocity({0, rg2D->velocity().y});
    EventLog::Write("boss_die", {{"kind", kind}});
    CameraOnBoss();
    if (enemyAnim)
        enemyAnim->SetAnimDie([this] { Collapse(); });
    else
        Collapse();
}

void BossBase::Collapse() {
    // An already hidden boss has collapsed before; a second pass would spawn the coins and count
    // the kill again.
    if (!gameObject()->activeSelf()) return;
    gameObject()->SetActive(false);
    const engine::Vec3 p = transform()->position();
    InGameManager* manager = Manager();
    LevelMap* map = manager ? manager->GetLevelMap() : nullptr;
    if (particleDiePref) {
        if (engine::GameObject* effect =
                PoolExtension::Spawn(*particleDiePref, map ? map->transform() : nullptr))
            effect->transform()->SetPosition(p);
    }
    if (ProcameraController* camera = Camera()) camera->SheckCamera();
    // The kill counts once the last coin is out; a level replaced meanwhile forgets this boss.
    engine::WeakRef<BossBase> self(this);
    // Handed to the coin spawner and possibly run much later, so it holds the boss weakly instead
    // of capturing this. The camera returns to the player before the kill is reported.
    auto done = [self] {
        BossBase* boss = self.Get();
        if (!boss) return;
        boss->CameraOnPlayer();
        if (InGameManager* m = Manager()) m->AddEnemyDie(boss);
    };
    // Without a spawner the kill is counted at once, so the level never waits for coins that
    // cannot come.
    if (SpawnerCoin* coins = SpawnerCoin::HasInstance() ? SpawnerCoin::Instance() : nullptr)
        coins->SpawnerII({p.x, p.y + kDeathCoinsHeight, p.z}, kDeathCoins, done);
    else
        done();
}

}  // namespace game

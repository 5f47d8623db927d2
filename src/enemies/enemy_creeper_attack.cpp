/*
 * Deals the creeper's blast when its animation raises the attack event: sound, pooled effect, then
 * one overlap query whose colliders are resolved to the hero and hit. The effect appears at this
 * component's position, while the damage circle is centred on circleAttackInfo.
 */
#include "enemies/enemy_creeper_attack.h"

#include "app/sound_manager.h"
#include "enemies/detech_player.h"
#include "enemies/enemy_base.h"
#include "framework/pool_extension.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics2d.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/event.h"
#include "player/overlap_circle_all.h"
#include "player/player.h"

namespace game {

void EnemyCreeperAttack::EventDamege(engine::TrackEntry* /*trackEntry*/, const engine::Event& e) {
    if (e.name != eventATK || !circleAttackInfo) return;
    if (enemyBase && enemyBase->CurStatus() == EnemyStatus::DIE) return;
    if (soundAttack && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(soundAttack, 1.0f);
    if (effectPref) {
        if (engine::GameObject* effect = PoolExtension::Spawn(*effectPref)) {
            effect->transform()->SetPosition(transform()->position());
            if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
        }
    }
    const int32_t dame = enemyBase ? enemyBase->curDame : 0;
    const engine::Vec3 centre = circleAttackInfo->transform()->position();
    // With the buffer taken out of the member, a nested call during GetDameStun fills another
    // vector and cannot disturb the loop below.
    std::vector<engine::Collider2D*> hits = std::move(overlapHits);  // held while game code runs
    engine::Physics2D::OverlapCircleAll(centre.xy(), circleAttackInfo->lookRadius,
                                        circleAttackInfo->layerMask, hits);
    for (engine::Collider2D* collider : hits) {
        if (Player* player = DetechPlayer::PlayerOf(collider)) player->GetDameStun(dame, nullptr, true);
    }
    // Keeps the larger allocation for the next blast, in case a nested call stored its own buffer.
    if (hits.capacity() > overlapHits.capacity()) overlapHits = std::move(hits);
}

}  // namespace game

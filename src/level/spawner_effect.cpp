/*
 * Takes a hit effect from the pool, parents it to this spawner, places it at z 0 and only then
 * starts its particles.
 */
#include "level/spawner_effect.h"

#include "framework/pool_extension.h"
#include "platform/render/particle_system.h"

namespace game {

void SpawnerEffect::SpawnerEffectDame(engine::Vec3 position) {
    if (!effectDame) return;
    engine::GameObject* effect = PoolExtension::Spawn(*effectDame, transform());
    if (!effect) return;
    effect->transform()->SetPosition({position.x, position.y, 0});
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace game

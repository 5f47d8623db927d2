/*
 * Looks for the hero on the direct parent of the touching object, hits it with the current dame
 * and then spawns the optional explosion.
 */
#include "level/fire_ray_cs.h"

#include "framework/pool_extension.h"
#include "level/in_game_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "player/player.h"

namespace game {

void FireRayCS::OnTriggerEnter2D(engine::Collider2D* other) {
    const engine::GameObject* parent = other ? other->gameObject()->parent() : nullptr;
    Player* hero = parent ? parent->GetComponent<Player>() : nullptr;
    if (!hero) return;
    hero->GetDame(dame, nullptr);
    if (!explosion) return;
    engine::Transform* under =
        InGameManager::HasInstance() ? InGameManager::Instance()->transform() : nullptr;
    // Parented to the level manager when there is one, so the effect does not move with the ray.
    engine::GameObject* fx =
        under ? PoolExtension::Spawn(*explosion, under) : PoolExtension::Spawn(*explosion);
    if (fx) fx->transform()->SetPosition(hero->transform()->position());
}

}  // namespace game

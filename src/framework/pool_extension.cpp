/*
 * Adds a parent to a spawn; a pooled object has already heard OnSpawned when it moves there.
 */
#include "framework/pool_extension.h"

namespace game {

engine::GameObject* PoolExtension::Spawn(const engine::Template& prefab, engine::Transform* parent,
                                         bool autoPool) {
    engine::GameObject* obj = PoolManager::Spawned(prefab, autoPool);
    if (obj) obj->transform()->SetParent(parent, true);
    return obj;
}

}  // namespace game

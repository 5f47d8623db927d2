#pragma once

#include "framework/pool_manager.h"

namespace game {

// Short forms of the pool operations.
class PoolExtension final {
  public:
    PoolExtension() = delete;

    static engine::GameObject* Spawn(const engine::Template& prefab, bool autoPool = true) {
        return PoolManager::Spawned(prefab, autoPool);
    }
    // Spawns, then moves the object under `parent` keeping its world position. Null (and nothing
    // placed) without a manager.
    static engine::GameObject* Spawn(const engine::Template& prefab, engine::Transform* parent,
                                     bool autoPool = true);
    template <class T>
    static T* Spawn(const engine::Template& prefab, bool autoPool = true) {
        return PoolManager::Spawn<T>(prefab, autoPool);
    }
    template <class T>
    static T* Spawn(const engine::Template& prefab, engine::Transform* parent, bool autoPool = true) {
        engine::GameObject* obj = Spawn(prefab, parent, autoPool);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    static void Recycle(engine::GameObject* target) { PoolManager::Recycle(target); }
    static void Recycle(engine::Component* target) { PoolManager::Recycle(target); }
};

}  // namespace game

#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/pool.h"
#include "framework/singleton.h"

namespace engine {
class Template;
}

namespace game {

// Keeps one Pool per template; parked members live under the manager's object. Every operation
// is static, works on the registered manager and does nothing (false, 0, null, empty) without one.
class PoolManager final : public Singleton<PoolManager> {
  public:
    using Pool = game::Pool;

    // Capacity of a pool that a first spawn creates by itself.
    static constexpr int kAutoPoolCapacity = 4;

    // Creates the template's pool with `capacity` parked members, unless it has one.
    static void CreatePool(const engine::Template& prefab, int capacity);
    // Destroys every member of the template's pool and unregisters it; spawn records stay.
    static void DestroyPool(const engine::Template& prefab);
    static bool IsPooled(const engine::Template& prefab);
    // The object is a member that is out of its pool.
    static bool IsPooling(const engine::GameObject* target);
    // The template the object was spawned from, while it is out and its pool exists; else null.
    static const engine::Template* GetPrefab(const engine::GameObject* target);
    static int GetSpawnedCount(const engine::Template& prefab);
    static int GetRecycledCount(const engine::Template& prefab);
    static int GetTotalCount(const engine::Template& prefab);
    static std::vector<engine::GameObject*> GetAllSpawned(const engine::Template& prefab);
    static std::vector<engine::GameObject*> GetAllRecycled(const engine::Template& prefab);
    static std::vector<engine::GameObject*> GetAllPooling(const engine::Template& prefab);

    // A member of the template's pool (the pool made with capacity 4 on first use when autoPool);
    // without a pool, an untracked copy at the top level of the scene. Null without a manager.
    static engine::GameObject* Spawned(const engine::Template& prefab, bool autoPool = true);
    // As Spawned, returning the spawned object's own T (null when it has none).
    template <class T>
    static T* Spawn(const engine::Template& prefab, bool autoPool = true) {
        engine::GameObject* obj = Spawned(prefab, autoPool);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    // Parks a spawned member again. An object the pools did not hand out is left as it is.
    static void Recycle(engine::GameObject* target);
    static void Recycle(engine::Component* target);
    // Destroys every member of the template's pool and forgets their spawn records; the empty
    // pool stays registered.
    static void Destroy(const engine::Template& prefab);

  private:
    Pool* FindPool(int templateId);
    // The template id recorded for a spawned object's id, or null.
    int* FindRecord(int objectId);
    void SetRecord(int objectId, int templateId);
    void EraseRecord(int objectId);
    // Room under the manager for every member out to come back at once: the parking list then
    // never grows while members come and go.
    void ReserveParking();

    std::unordered_map<int, std::unique_ptr<Pool>> pools;  // by template id
    // Spawned object's id -> template id, sorted by object id: a flat list keeps its room when
    // members go back, so spawning a warm pool's members takes nothing from the heap.
    std::vector<std::pair<int, int>> prefabs;
};

}  // namespace game

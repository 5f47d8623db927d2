#pragma once

#include <vector>

#include "platform/core/weak_ref.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

// The members made from one template: those out of the pool (in spawn order) and those parked
// (inactive under `parent`, oldest first). Members destroyed from outside are dropped as met.
class Pool {
  public:
    // Pre-creates `capacity` parked members.
    Pool(const engine::Template& prefab, int capacity, engine::Transform* parent);

    // A parked member (or a new copy when none is left), activated and listed as out.
    engine::GameObject* Spawn();
    // Deactivates the object and parks it under the parent; only a member that is out joins the
    // parked queue (and hears OnRecycled).
    void Recycle(engine::GameObject* target);
    // Destroys every member, out or parked (at the end of the frame), and empties the pool.
    void Destroy();

    int SpawnedCount();
    int RecycledCount();
    int ToltalCount() { return SpawnedCount() + RecycledCount(); }
    // Out members in spawn order.
    std::vector<engine::GameObject*> GetAllSpawned();
    // Parked members, oldest first.
    std::vector<engine::GameObject*> GetAllRecycled();
    // Out members, then parked ones.
    std::vector<engine::GameObject*> GetAllPooling();

    // Members out, as last listed (destroyed ones included until pruned).
    size_t OutCount() const { return spawns_.size(); }
    // Members out or parked, as last listed.
    size_t MemberCount() const { return spawns_.size() + recycles_.size(); }
    const engine::Template& prefab() const { return *prefab_; }
    bool Contains(const engine::GameObject* target);

  private:
    void Prune();

    const engine::Template* prefab_;
    engine::Transform* parent_;  // the pool manager's transform; outlives the pool
    std::vector<engine::WeakRef<engine::GameObject>> spawns_;
    // Oldest first; a vector rather than a deque, whose blocks come and go as members cycle.
    std::vector<engine::WeakRef<engine::GameObject>> recycles_;
};

}  // namespace game

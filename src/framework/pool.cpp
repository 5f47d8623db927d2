/*
 * Moves copies of one template between two lists of weak references, one for objects in use and
 * one for parked objects, so a parked copy is reused before a new one is built. Objects may be
 * destroyed elsewhere while listed: Spawn skips such entries, and the count and list calls prune
 * them first. Both lists are changed before the IPoolable hooks run.
 */
#include "framework/pool.h"

#include <algorithm>

#include "framework/i_poolable.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"

namespace game {

Pool::Pool(const engine::Template& prefab, int capacity, engine::Transform* parent)
    : prefab_(&prefab), parent_(parent) {
    // A negative capacity counts as zero; cast to size_t unchanged, -1 would become a huge number
    // and reserve would throw.
    spawns_.reserve(static_cast<size_t>(std::max(capacity, 0)));
    recycles_.reserve(static_cast<size_t>(std::max(capacity, 0)));
    for (int i = 0; i < capacity; ++i) {
        engine::GameObject* copy = engine::Instantiate(prefab);
        copy->SetActive(false);
        copy->transform()->SetParent(parent_, true);
        recycles_.emplace_back(copy);
    }
}

engine::GameObject* Pool::Spawn() {
    engine::GameObject* obj = nullptr;
    while (!obj && !recycles_.empty()) {
        obj = recycles_.front().Get();  // null when destroyed while parked: skipped
        recycles_.erase(recycles_.begin());
    }
    if (!obj) obj = engine::Instantiate(*prefab_);
    obj->SetActive(true);
    // Listed before the hooks run, so an OnSpawned that asks Contains already finds the object
    // out.
    spawns_.emplace_back(obj);
    for (IPoolable* poolable : obj->GetComponents<IPoolable>())
        poolable->OnSpawned();
    return obj;
}

void Pool::Recycle(engine::GameObject* target) {
    if (!target) return;
    target->SetActive(false);
    target->transform()->SetParent(parent_, true);
    auto it =
        std::find_if(spawns_.begin(), spawns_.end(),
                     [target](const engine::WeakRef<engine::GameObject>& r) { return r.Get() == target; });
    // A second Recycle of the same object ends here; queued twice, it could be handed to two
    // callers.
    if (it == spawns_.end()) return;
    spawns_.erase(it);
    recycles_.emplace_back(target);
    for (IPoolable* poolable : target->GetComponents<IPoolable>())
        poolable->OnRecycled();
}

void Pool::Destroy() {
    for (auto& ref : spawns_) {
        if (engine::GameObject* obj = ref.Get()) engine::Destroy(obj);
    }
    for (auto& ref : recycles_) {
        if (engine::GameObject* obj = ref.Get()) engine::Destroy(obj);
    }
    // Clearing at once empties the pool even though the objects themselves last until the end of
    // the frame.
    spawns_.clear();
    recycles_.clear();
}

void Pool::Prune() {
    std::erase_if(spawns_, [](const engine::WeakRef<engine::GameObject>& r) { return !r.Get(); });
    std::erase_if(recycles_, [](const engine::WeakRef<engine::GameObject>& r) { return !r.Get(); });
}

int Pool::SpawnedCount() {
    Prune();
    return static_cast<int>(spawns_.size());
}

int Pool::RecycledCount() {
    Prune();
    return static_cast<int>(recycles_.size());
}

// The target must not be null: a reference to a destroyed object also reads as null and would
// match it.
bool Pool::Contains(const engine::GameObject* target) {
    return std::any_of(spawns_.begin(), spawns_.end(),
                       [target](const engine::WeakRef<engine::GameObject>& r) { return r.Get() == target; });
}

std::vector<engine::GameObject*> Pool::GetAllSpawned() {
    Prune();
    std::vector<engine::GameObject*> out;
    for (auto& r : spawns_)
        out.push_back(r.Get());
    return out;
}

std::vector<engine::GameObject*> Pool::GetAllRecycled() {
    Prune();
    std::vector<engine::GameObject*> out;
    for (auto& r : recycles_)
        out.push_back(r.Get());
    return out;
}

std::vector<engine::GameObject*> Pool::GetAllPooling() {
    std::vector<engine::GameObject*> out = GetAllSpawned();
    std::vector<engine::GameObject*> parked = GetAllRecycled();
    out.insert(out.end(), parked.begin(), parked.end());
    return out;
}

}  // namespace game

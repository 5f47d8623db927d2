/*
 * Routes static calls to the pool of a template's id, and keeps a table from object id to template
 * id so that an object alone is enough to find its pool. Spawned writes an object's record;
 * Recycle reads it, parks the object and erases it. A record can outlive its pool, so the calls
 * that start from an object look up the record first and then check that the pool still exists.
 */
#include "framework/pool_manager.h"

#include <algorithm>

#include "platform/core/template.h"

namespace game {

PoolManager::Pool* PoolManager::FindPool(int templateId) {
    auto it = pools.find(templateId);
    return it == pools.end() ? nullptr : it->second.get();
}

// Binary search over the sorted table. With ids 3, 7 and 9, a search for 8 lands on 9, which does
// not match, so the result is null. The pointer holds only until the next SetRecord or
// EraseRecord, which may move the entries.
int* PoolManager::FindRecord(int objectId) {
    auto it = std::lower_bound(prefabs.begin(), prefabs.end(), objectId,
                               [](const std::pair<int, int>& r, int id) { return r.first < id; });
    return it != prefabs.end() && it->first == objectId ? &it->second : nullptr;
}

// Inserts at the place lower_bound finds, which keeps the order the searches rely on: 7 goes
// between 3 and 9. An id already listed has its template replaced, so there is one record per
// object.
void PoolManager::SetRecord(int objectId, int templateId) {
    auto it = std::lower_bound(prefabs.begin(), prefabs.end(), objectId,
                               [](const std::pair<int, int>& r, int id) { return r.first < id; });
    if (it != prefabs.end() && it->first == objectId)
        it->second = templateId;
    else
        prefabs.insert(it, {objectId, templateId});
}

void PoolManager::EraseRecord(int objectId) {
    auto it = std::lower_bound(prefabs.begin(), prefabs.end(), objectId,
                               [](const std::pair<int, int>& r, int id) { return r.first < id; });
    if (it != prefabs.end() && it->first == objectId) prefabs.erase(it);
}

void PoolManager::ReserveParking() {
    // Parked members are already children here, so only those out are added: 4 children and 2
    // members out make room for 6. The sum runs over all pools, since they share this one parent.
    size_t parked = gameObject()->children().size(), members = 0;
    for (const auto& [id, pool] : pools) {
        parked += pool->OutCount();
        members += pool->MemberCount();
    }
    gameObject()->ReserveChildren(parked);
    prefabs.reserve(members);  // one spawn record per member out
}

void PoolManager::CreatePool(const engine::Template& prefab, int capacity) {
    PoolManager* m = Instance();
    // A pool that exists keeps its members, and the new capacity is ignored.
    if (!m || m->FindPool(prefab.id())) return;
    m->pools.emplace(prefab.id(), std::make_unique<Pool>(prefab, capacity, m->transform()));
    // Runs after the pool is in the map, so that its fresh members are counted too.
    m->ReserveParking();
}

void PoolManager::DestroyPool(const engine::Template& prefab) {
    PoolManager* m = Instance();
    if (!m) return;
    auto it = m->pools.find(prefab.id());
    if (it == m->pools.end()) return;
    // Must come before the erase: Pool has no destructor that destroys its members, so dropping it
    // alone would leave them in the scene.
    it->second->Destroy();
    m->pools.erase(it);
}

bool PoolManager::IsPooled(const engine::Template& prefab) {
    PoolManager* m = Instance();
    return m && m->FindPool(prefab.id());
}

bool PoolManager::IsPooling(const engine::GameObject* target) {
    PoolManager* m = Instance();
    if (!m || !target) return false;
    const int* rec = m->FindRecord(target->GetInstanceID());
    if (!rec) return false;
    Pool* pool = m->FindPool(*rec);
    // The record alone is not enough: one left by DestroyPool would lead to a newer pool of the
    // same template, which does not list this object.
    return pool && pool->Contains(target);
}

const engine::Template* PoolManager::GetPrefab(const engine::GameObject* target) {
    PoolManager* m = Instance();
    if (!m || !target) return nullptr;
    const int* rec = m->FindRecord(target->GetInstanceID());
    if (!rec) return nullptr;
    Pool* pool = m->FindPool(*rec);
    return pool ? &pool->prefab() : nullptr;
}

int PoolManager::GetSpawnedCount(const engine::Template& prefab) {
    PoolManager* m = Instance();
    Pool* pool = m ? m->FindPool(prefab.id()) : nullptr;
    return pool ? pool->SpawnedCount() : 0;
}

int PoolManager::GetRecycledCount(const engine::Template& prefab) {
    PoolManager* m = Instance();
    Pool* pool = m ? m->FindPool(prefab.id()) : nullptr;
    return pool ? pool->RecycledCount() : 0;
}

int PoolManager::GetTotalCount(const engine::Template& prefab) {
    PoolManager* m = Instance();
    Pool* pool = m ? m->FindPool(prefab.id()) : nullptr;
    return pool ? pool->ToltalCount() : 0;
}

std::vector<engine::GameObject*> PoolManager::GetAllSpawned(const engine::Template& prefab) {
    PoolManager* m = Instance();
    Pool* pool = m ? m->FindPool(prefab.id()) : nullptr;
    return pool ? pool->GetAllSpawned() : std::vector<engine::GameObject*>{};
}

std::vector<engine::GameObject*> PoolManager::GetAllRecycled(const engine::Template& prefab) {
    PoolManager* m = Instance();
    Pool* pool = m ? m->FindPool(prefab.id()) : nullptr;
    return pool ? pool->GetAllRecycled() : std::vector<engine::GameObject*>{};
}

std::vector<engine::GameObject*> PoolManager::GetAllPooling(const engine::Template& prefab) {
    PoolManager* m = Instance();
    Pool* pool = m ? m->FindPool(prefab.id()) : nullptr;
    return pool ? pool->GetAllPooling() : std::vector<engine::GameObject*>{};
}

engine::GameObject* PoolManager::Spawned(const engine::Template& prefab, bool autoPool) {
    PoolManager* m = Instance();
    if (!m) return nullptr;
    if (autoPool && !m->FindPool(prefab.id())) CreatePool(prefab, kAutoPoolCapacity);
    Pool* pool = m->FindPool(prefab.id());
    if (!pool) return engine::Instantiate(prefab);  // untracked copy
    // Reusing a parked member only moves it between the lists, so the total stays put: 0 out and 4
    // parked become 1 and 3. With none parked, a new copy raises 4 to 5 and more room is reserved.
    const size_t members = pool->MemberCount();
    engine::GameObject* obj = pool->Spawn();
    if (pool->MemberCount() > members) m->ReserveParking();  // the pool grew
    // Written after the pool has run the OnSpawned hooks, so a new object that asks GetPrefab
    // about itself from there gets null.
    m->SetRecord(obj->GetInstanceID(), prefab.id());
    return obj;
}

void PoolManager::Recycle(engine::GameObject* target) {
    if (!target) return;
    PoolManager* m = Instance();
    if (!m) return;
    const int objectId = target->GetInstanceID();
    const int* rec = m->FindRecord(objectId);
    if (!rec) return;
    Pool* pool = m->FindPool(*rec);
    if (!pool) return;
    pool->Recycle(target);
    m->EraseRecord(objectId);  // looked up again: OnRecycled may have spawned
    // An object that is not a spawned member is left as it is: templates are factories here, so a
    // recycled object is never itself a pooled template.
}

void PoolManager::Recycle(engine::Component* target) {
    if (target) Recycle(target->gameObject());
}

void PoolManager::Destroy(const engine::Template& prefab) {
    PoolManager* m = Instance();
    Pool* pool = m ? m->FindPool(prefab.id()) : nullptr;
    if (!pool) return;
    // The ids come from the pool's lists, so the records go before Destroy clears them. The
    // listing prunes first, so no member here is null; parked members normally have no record, and
    // erasing one that is missing does nothing.
    for (engine::GameObject* member : pool->GetAllPooling())
        m->EraseRecord(member->GetInstanceID());
    pool->Destroy();
}

}  // namespace game

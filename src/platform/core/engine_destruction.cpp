/*
 * Queues objects and components for destruction and tears them down when the queues are swept. The
 * Destroy calls only set a mark and append a weak reference; Sweep drains both queues, handing
 * components to DestroyComponentNow and objects to DestroyNow. Both stop coroutines, make
 * components dormant, send OnDestroy to those that were awake, and only then release ownership.
 * Sweep also closes the gaps that MakeDormant leaves in the live list. Moving a root to the
 * persistent scene and walking the loaded roots live here too.
 */
#include <algorithm>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/weak_ref.h"

// Destruction is deferred: Destroy marks, and the end of the frame sweeps (OnDisable for every
// live component of the subtree, then OnDestroy, then the objects are freed).
namespace engine {

// The mark keeps an object from being queued twice. DestroyNow marks the whole subtree as well, so
// destroying a child from a callback during its parent's teardown does nothing.
void Destroy(GameObject* object) {
    if (!object || object->destroyMarked_ || !Engine::Exists()) return;
    object->destroyMarked_ = true;
    Engine::Current().destroyQueue_.emplace_back(object);
}

void Destroy(Component* component) {
    if (!component || component->destroyMarked_ || !Engine::Exists()) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("Destroying the Transform of '" + component->gameObject()->name() +
                   "' is not allowed; destroy the object instead");
        return;
    }
    component->destroyMarked_ = true;
    Engine::Current().destroyComponentQueue_.emplace_back(component);
}

// Callbacks may queue more destruction, so this repeats until both queues are empty. Each batch is
// swapped out first, so additions go to a fresh vector and not the one being iterated.
void Engine::Sweep() {
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        std::vector<WeakRef<Component>> comps;
        comps.swap(destroyComponentQueue_);
        // A weak reference yields null when an earlier entry already freed its target, for example
        // a child queued after its parent.
        for (auto& c : comps)
            if (Component* p = c.Get()) DestroyComponentNow(p);
        std::vector<WeakRef<GameObject>> objs;
        objs.swap(destroyQueue_);
        for (auto& o : objs)
            if (GameObject* p = o.Get()) DestroyNow(p);
    }
    // Compaction must renumber, because MakeDormant clears a slot by liveIndex_. For example, [A,
    // null, C] becomes [A, C] and C's index goes from 2 to 1.
    if (liveHoles_ > 0) {
        std::erase(live_, nullptr);
        for (size_t i = 0; i < live_.size(); ++i)
            live_[i]->liveIndex_ = static_cast<int>(i);
        liveHoles_ = 0;
    }
}

void Engine::DestroyNow(GameObject* go) {
    std::vector<GameObject*> subtree;
    auto collect = [&](auto&& self, GameObject* o) -> void {
        o->destroyMarked_ = true;
        subtree.push_back(o);
        for (auto& ch : o->children_)
            self(self, ch.get());
    };
    collect(collect, go);
    // Callbacks run between the steps below, so each object is looked up again through a weak
    // reference before it is touched.
    std::vector<WeakRef<GameObject>> refs(subtree.begin(), subtree.end());
    // OnDisable for everything live, then OnDestroy for everything awake.
    for (auto& ref : refs)
        if (GameObject* o = ref.Get())
            for (size_t i = 0; i < o->components_.size(); ++i) {
                // Indexing with a fresh size each turn tolerates a callback that adds a component
                // and makes the vector reallocate.
                Component* c = o->components_[i].get();
                if (c->coroutineCount_ > 0) coroutines_.StopAllOf(c);
                MakeDormant(c);
            }
    for (auto& ref : refs)
        if (GameObject* o = ref.Get())
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->destroyed_) continue;
                // Set before OnDestroy, so the callback already finds this component skipped by
                // GetComponent and refused by ComponentSetEnabled.
                c->destroyed_ = true;
                if (c->awake_) c->OnDestroy();
            }
    if (!go->destroyMarked_) return;
    // The pending list holds raw pointers, so dead entries must leave it before the objects are
    // freed.
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    // Callbacks may have moved the object: find its current owner.
    auto& list = go->parent_ ? go->parent_->children_ : go->scene()->GetRootsForEdit();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == go) {
            // Ownership is taken out and the slot erased before the destructor runs, so the list
            // holds no half-destroyed entry meanwhile.
            std::unique_ptr<GameObject> dying = std::move(*it);
            list.erase(it);
            dying.reset();
            break;
        }
    }
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    if (c->coroutineCount_ > 0) coroutines_.StopAllOf(c);
    MakeDormant(c);
    if (!c->destroyed_) {
        c->destroyed_ = true;
        if (c->awake_) c->OnDestroy();
    }
    // Must precede the erase from components_ below, which frees the component.
    std::erase(pendingStart_, c);
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            comps.erase(it);
            break;
        }
    }
}

// A child may be passed: the climb finds its root, and that whole tree moves.
void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Engine& e = Engine::Current();
    GameObject* root = object;
    while (root->parent_)
        root = root->parent_;
    Scene* from = root->scene_;
    if (from == e.persistent_.get()) return;
    auto& list = from->GetRootsForEdit();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == root) {
            auto owned = std::move(*it);
            list.erase(it);
            // Only the root's scene_ needs changing, since GameObject::scene() climbs to the root
            // to read it.
            root->scene_ = e.persistent_.get();
            e.persistent_->GetRootsForEdit().push_back(std::move(owned));
            return;
        }
    }
}

// Visits the active scene's roots, then the persistent ones; a visitor that returns false ends the
// whole walk, not just the current scene.
void detail::ForEachLoadedRoot(const std::function<bool(GameObject*)>& visit) {
    if (!Engine::Exists()) return;
    Engine& e = Engine::Current();
    for (Scene* s : {e.activeScene(), e.persistentScene()}) {
        auto& roots = s->GetRootsForEdit();
        for (size_t i = 0; i < roots.size(); ++i)
            if (!visit(roots[i].get())) return;
    }
}

}  // namespace engine

/*
 * Decides when components receive Awake, OnEnable and OnDisable. Objects made during a
 * construction are collected and woken when the outermost one ends; others wake at once.
 * AwakenObject wakes an object's components in order and passes enabled ones to MakeLive, while
 * MakeDormant undoes that. The flags awake_ and live_ keep repeated passes from sending a callback
 * twice, and conditions are tested again after callbacks because those can change them.
 */
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/weak_ref.h"

// Awake, OnEnable and OnDisable as objects are built, activated and deactivated.
namespace engine {

void Engine::BeginConstruction() {
    ++constructionDepth_;
}

// Constructions nest: going from depth 2 to 1 returns here, and only 1 to 0 wakes what was
// collected.
void Engine::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    std::vector<GameObject*> built;
    built.swap(constructed_);
    std::vector<WeakRef<GameObject>> refs(built.begin(), built.end());
    // Cleared on the whole batch before anything wakes, because AwakenObject and OnComponentAdded
    // ignore objects still flagged.
    for (GameObject* go : built)
        go->underConstruction_ = false;
    // Components that others look up while waking go first, so a lookup never meets one unwoken.
    for (auto& ref : refs)
        if (GameObject* go = ref.Get()) AwakenObject(go, true);
    for (auto& ref : refs)
        if (GameObject* go = ref.Get()) AwakenObject(go);
}

void Engine::OnObjectCreated(GameObject* go) {
    if (constructionDepth_ > 0) {
        go->underConstruction_ = true;
        constructed_.push_back(go);
        return;
    }
    AwakenObject(go);
}

void Engine::OnComponentAdded(Component* c) {
    GameObject* go = c->gameObject_;
    if (go->underConstruction_ || !go->activeInHierarchy_) return;
    if (!c->awake_) {
        c->awake_ = true;
        c->Awake();
    }
    // Awake may have disabled the component or deactivated its object, so the state is read again.
    if (c->enabled_ && !c->live_ && go->activeInHierarchy_ && !c->destroyed_) MakeLive(c);
}

void Engine::AwakenObject(GameObject* go, bool wakesFirstOnly) {
    if (go->underConstruction_) return;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        // Tested for each component, since an earlier callback may have deactivated the object;
        // the rest then stay unwoken until it is activated again.
        if (!go->activeInHierarchy_) return;
        Component* c = go->components_[i].get();
        if (c->destroyed_ || (wakesFirstOnly && !c->wakesFirst_)) continue;
        if (!c->awake_) {
            c->awake_ = true;
            c->Awake();
        }
        // Awake may have replaced the component in this slot, so the pointer is compared with the
        // slot before c is dereferenced.
        if (i < go->components_.size() && go->components_[i].get() == c && c->enabled_ && !c->live_ &&
            go->activeInHierarchy_ && !c->destroyed_)
            MakeLive(c);
    }
}

void Engine::MakeLive(Component* c) {
    // Set before OnEnable, so a component that disables itself in that callback is properly made
    // dormant.
    c->live_ = true;
    if (c->receivesUpdates_) {
        c->liveIndex_ = static_cast<int>(live_.size());
        live_.push_back(c);
        if (!c->started_) pendingStart_.push_back(c);
    }
    c->OnEnable();
}

void Engine::MakeDormant(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    if (c->liveIndex_ >= 0) {
        // The slot is blanked instead of erased, so the other components' indices stay valid until
        // Sweep compacts the list.
        live_[static_cast<size_t>(c->liveIndex_)] = nullptr;
        c->liveIndex_ = -1;
        ++liveHoles_;
    }
    c->OnDisable();
}

void Engine::ComponentSetEnabled(Component* c, bool value) {
    GameObject* go = c->gameObject_;
    if (go->underConstruction_ || c->destroyed_) return;
    if (value) {
        if (!go->activeInHierarchy_) return;
        if (!c->awake_) {
            c->awake_ = true;
            c->Awake();
        }
        // enabled_ is read again because Awake may have switched the component off.
        if (c->enabled_ && !c->live_) MakeLive(c);
    } else {
        MakeDormant(c);
    }
}

void Engine::RefreshActiveInHierarchy(GameObject* go) {
    // An object that is on under an inactive parent is still inactive, so switching it changes
    // nothing further.
    const bool now = go->activeSelf_ && (!go->parent_ || go->parent_->activeInHierarchy_);
    if (now == go->activeInHierarchy_) return;
    // Every object below that follows this one (those not switched off themselves). The list sits
    // above that of any activation it interrupts (an OnEnable may switch other objects).
    const size_t begin = activating_.size();
    auto mark = [&](auto&& self, GameObject* o) -> void {
        o->activeInHierarchy_ = now;
        activating_.emplace_back(o);
        for (auto& ch : o->children_)
            if (ch->activeSelf_) self(self, ch.get());
    };
    mark(mark, go);
    const size_t end = activating_.size();
    // While the object is being built only the flags change; EndConstruction sends the callbacks
    // later.
    if (go->underConstruction_) {
        activating_.resize(begin);
        return;
    }
    for (size_t i = begin; i < end; ++i) {
        // Fetched by index because a nested activation may reallocate the vector. It trims back to
        // its own start, so the entries from begin to end stay intact.
        GameObject* o = activating_[i].Get();
        if (!o) continue;
        if (now) {
            AwakenObject(o);
        } else {
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->coroutineCount_ > 0) coroutines_.StopAllOf(c);
                MakeDormant(c);
            }
        }
    }
    activating_.resize(begin);
}

}  // namespace engine

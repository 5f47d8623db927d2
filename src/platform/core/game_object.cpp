/*
 * Builds objects, attaches their components and links them to a parent or a scene. Create and
 * AttachComponent finish the ownership and back pointers first and then notify the engine, which
 * may run Awake at once. The Transform sits in slot 0 of the components, and ReplaceTransform
 * relies on that. Activation is stored here, but its spread to children is left to the engine.
 */
#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace engine {

GameObject::GameObject() = default;

GameObject::~GameObject() {
    // Children go first, then the components (the Transform last of all).
    children_.clear();
    while (!components_.empty())
        components_.pop_back();
}

// A child inherits its parent's activeInHierarchy_, so one created under an inactive parent does
// not wake. Only roots get a scene_.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& e = Engine::Current();
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    go->name_ = std::move(name);
    auto t = std::make_unique<Transform>();
    t->gameObject_ = go;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    if (parent) {
        GameObject* p = parent->gameObject();
        go->parent_ = p;
        go->activeInHierarchy_ = p->activeInHierarchy_;
        p->children_.push_back(std::move(owned));
    } else {
        Scene* s = e.targetScene();
        go->scene_ = s;
        s->GetRootsForEdit().push_back(std::move(owned));
    }
    // Comes last because Awake may run inside this call and must find the object already linked
    // and owned.
    e.OnObjectCreated(go);
    return go;
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->scene_;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    Engine::Current().OnComponentAdded(raw);
    return raw;
}

// Local position, rotation and scale carry over to the new Transform. They are copied first
// because the assignment to slot 0 frees the old one.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    t->gameObject_ = this;
    t->localPosition_ = old->localPosition_;
    t->localEuler_ = old->localEuler_;
    t->localScale_ = old->localScale_;
    transform_ = t.get();
    components_[0] = std::move(t);
    transform_->ForceSubtreeDirty();  // the children's caches hang off the transform just gone
    Engine::Current().OnComponentAdded(transform_);
}

// Only this object's own switch is compared and stored; whether anything becomes active also
// depends on the parent.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Engine::Current().RefreshActiveInHierarchy(this);
}

Scene::~Scene() {
    roots_.clear();
}

// Returns a snapshot of plain pointers; the scene keeps ownership, so they last only as long as
// the objects do.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_)
        out.push_back(r.get());
    return out;
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace engine {

class Scene;

// A node of a scene: name, tag, layer, activation, a Transform and components. An object owns its
// children and its components; a scene owns its root objects.
class GameObject final : public Object {
  public:
    // Creates an active object under `parent` (null: the top level of the scene being built, or of
    // the active scene). Inside a template or scene build, Awake waits for the build to end.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const;

    // Adds a component. Adding a Transform subtype replaces the object's Transform.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // First component of type T (or derived from it) on this object, or null.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation cascades through the children: OnEnable/OnDisable run for every component whose
    // object changes its activeInHierarchy.
    void SetActive(bool value);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    // 0 to 31.
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l < 0 ? 0 : (l > 31 ? 31 : l); }

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Room for `count` children, so that objects parked here later (pools) need no growth.
    void ReserveChildren(size_t count) { children_.reserve(count); }
    // Marked by Destroy and waiting for the end of the frame.
    bool IsDestroying() const { return destroyMarked_; }

  private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    friend void Destroy(GameObject*);
    friend void DontDestroyOnLoad(GameObject*);
    GameObject();
    Component* AttachComponent(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Scene* scene_ = nullptr;  // for roots; children use their root's
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool underConstruction_ = false;
    bool destroyMarked_ = false;
};

// Marks an object (with its children) or a component for destruction at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Keeps a root object (and so its children) alive through scene loads.
void DontDestroyOnLoad(GameObject* object);

namespace detail {
// First active object's component of type T in the loaded scenes (implementation helper).
void ForEachLoadedRoot(const std::function<bool(GameObject*)>& visit);
}  // namespace detail

// The first T on an object active in the hierarchy, in the loaded scenes, or null.
template <class T>
T* FindObjectOfType();
// Every T on objects active in the hierarchy, in the loaded scenes.
template <class T>
std::vector<T*> FindObjectsOfType();

// ---- templates ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    static_cast<Component*>(raw)->contactHooks_ = Component::ContactHooksOf<T>();
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(c));
    } else {
        AttachComponent(std::move(c));
    }
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    detail::ForEachLoadedRoot([&](GameObject* root) {
        found = root->GetComponentInChildren<T>(false);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> all;
    detail::ForEachLoadedRoot([&](GameObject* root) {
        auto part = root->GetComponentsInChildren<T>(false);
        all.insert(all.end(), part.begin(), part.end());
        return true;
    });
    return all;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine

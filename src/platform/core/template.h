#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace engine {

class GameObject;
class Transform;

// Builds a fresh object tree and returns its root (created with GameObject::Create, no parent).
using TemplateFactory = std::function<GameObject*()>;

// A named factory registered by the game's content (a prefab). Its id is what pools key on.
class Template {
  public:
    Template(std::string name, int id, TemplateFactory factory)
        : name_(std::move(name)), id_(id), factory_(std::move(factory)) {}
    const std::string& name() const { return name_; }
    int id() const { return id_; }

  private:
    friend GameObject* Instantiate(const Template&, Transform*, bool);
    friend class Templates;
    std::string name_;
    int id_;
    TemplateFactory factory_;
    bool registered_ = true;  // false once forgotten by a reset, until registered again
};

// The registry of templates. Templates live for the whole run: references stay valid, and a
// name keeps its template (and id) when registered again after a reset.
class Templates {
  public:
    // Registers (or replaces the factory of) a template; the returned reference stays valid.
    static const Template& Register(const std::string& name, TemplateFactory factory);
    // Null when no template has that name.
    static const Template* Find(std::string_view name);
    // Forgets every name (Find finds none until registered again); held references still build.
    static void Reset();
};

// Builds a copy of the template under `parent` (null: the top level of the active scene).
// Awake and OnEnable of the new objects run once the whole tree is built.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr, bool worldPositionStays = false);
// As above, placed at a world position.
GameObject* Instantiate(const Template& t, Transform* parent, Vec3 worldPosition);

// Runs `build` as one construction: objects created inside wake up when it ends.
void BuildObjects(const std::function<void()>& build);

}  // namespace engine

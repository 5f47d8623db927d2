#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// Base of every behaviour attached to a GameObject. The engine calls the lifecycle hooks:
// Awake (once, when first active in the hierarchy), OnEnable (after it and at every
// activation), Start (once, before the first Update or FixedUpdate), Update / FixedUpdate /
// LateUpdate while enabled and active, OnDisable (at deactivation and before OnDestroy),
// OnDestroy (once, when the object or component is destroyed at the end of a frame).
class Component : public Object {
  public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    // Enabling runs OnEnable (and Awake if needed) when the object is active; disabling runs OnDisable.
    void SetEnabled(bool value);
    // Enabled, awake and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    // Shortcuts to the object's components.
    template <class T>
    T* GetComponent() const;

    // Runs the routine at once up to its first wait; it then resumes as its wait says, once per
    // frame after Update. It stops when this object deactivates or dies, or by StopCoroutine.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contact callbacks (sent after the physics step).
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // Application notices.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    bool isAwake() const { return awake_; }
    bool isStarted() const { return started_; }

    // One bit per contact callback, in the order declared above.
    enum ContactHook : uint8_t {
        kTriggerEnterHook = 1 << 0,
        kTriggerStayHook = 1 << 1,
        kTriggerExitHook = 1 << 2,
        kCollisionEnterHook = 1 << 3,
        kCollisionStayHook = 1 << 4,
        kCollisionExitHook = 1 << 5,
        kAllContactHooks = 0x3f
    };
    // The contact callbacks this component's class overrides; the physics sends it no others.
    // Components added through AddComponent know theirs; any other keeps all bits (conservative).
    uint8_t contactHooks() const { return contactHooks_; }
    // The contact callbacks class T overrides (a hook hidden behind private access counts as overridden).
    template <class T>
    static constexpr uint8_t ContactHooksOf();

  protected:
    // Components that never need per-frame calls (Transform) turn this off in their constructor.
    bool receivesUpdates_ = true;
    // Components that others look up from their own Awake (single-instance managers) turn this
    // on in their constructor: of the objects built together (a scene, a template), these wake
    // (Awake, OnEnable) before every other component, in creation order among themselves.
    bool wakesFirst_ = false;

  private:
    friend class GameObject;
    friend class Engine;
    friend class CoroutineScheduler;
    friend class PhysicsWorld;
    friend void Destroy(Component*);
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyMarked_ = false;
    bool destroyed_ = false;
    int liveIndex_ = -1;
    int coroutineCount_ = 0;
    uint8_t contactHooks_ = kAllContactHooks;
};

template <class T>
constexpr uint8_t Component::ContactHooksOf() {
    // &T::Hook names Component's own member exactly when no class from Component down to T overrides it.
    uint8_t hooks = kAllContactHooks;
    if constexpr (requires {
                      requires std::is_same_v<decltype(&T::OnTriggerEnter2D),
                                              void (Component::*)(Collider2D*)>;
                  })
        hooks &= static_cast<uint8_t>(~kTriggerEnterHook);
    if constexpr (requires {
                      requires std::is_same_v<decltype(&T::OnTriggerStay2D),
                                              void (Component::*)(Collider2D*)>;
                  })
        hooks &= static_cast<uint8_t>(~kTriggerStayHook);
    if constexpr (requires {
                      requires std::is_same_v<decltype(&T::OnTriggerExit2D),
                                              void (Component::*)(Collider2D*)>;
                  })
        hooks &= static_cast<uint8_t>(~kTriggerExitHook);
    if constexpr (requires {
                      requires std::is_same_v<decltype(&T::OnCollisionEnter2D),
                                              void (Component::*)(const Collision2D&)>;
                  })
        hooks &= static_cast<uint8_t>(~kCollisionEnterHook);
    if constexpr (requires {
                      requires std::is_same_v<decltype(&T::OnCollisionStay2D),
                                              void (Component::*)(const Collision2D&)>;
                  })
        hooks &= static_cast<uint8_t>(~kCollisionStayHook);
    if constexpr (requires {
                      requires std::is_same_v<decltype(&T::OnCollisionExit2D),
                                              void (Component::*)(const Collision2D&)>;
                  })
        hooks &= static_cast<uint8_t>(~kCollisionExitHook);
    return hooks;
}

}  // namespace engine

// Every component needs its object's full interface.
#include "platform/core/game_object.h"

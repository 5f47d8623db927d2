#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/coroutine_scheduler.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/weak_ref.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Engine;
class Template;
class Transform;
struct Vec3;

// A part of the engine that lives as long as the engine and hooks into the frame (physics,
// tweens, input pumping...). Get one with Engine::Current().GetService<T>().
class EngineService {
  public:
    virtual ~EngineService() = default;
    // Start of the frame, before the fixed steps (input poll).
    virtual void OnBeginFrame() {}
    // Inside each fixed step, after every FixedUpdate (physics step, contacts, bodies to transforms).
    virtual void OnFixedStep() {}
    // After Update and the coroutines (tweens advance here).
    virtual void OnAfterCoroutines() {}
    // After LateUpdate, before deferred destroys and scene changes.
    virtual void OnLateFrame() {}
    // After deferred destroys and scene changes; the frame is complete.
    virtual void OnEndFrame() {}
    // Around drawing a frame (interpolated poses shown, then taken back); nothing but drawing
    // runs between the two.
    virtual void OnBeforeRender() {}
    virtual void OnAfterRender() {}
};

// One engine per run (tests make a fresh one each). Owns the scenes, the per-frame lists and the
// services; steps frames in the documented order.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists() { return current_ != nullptr; }

    // Runs one frame that lasted `realDeltaMicros` of real time: input, fixed steps, Update,
    // coroutines, tweens, LateUpdate, destroys and scene changes. Rendering is the caller's.
    void Step(int64_t realDeltaMicros);
    // Longest real frame the clocks accept (a hitch does not owe a burst of physics steps).
    static constexpr int64_t kMaxFrameMicros = 250000;
    // Share of a fixed step the game clock has run past the last one, in [0, 1).
    double fixedStepFraction() const {
        return static_cast<double>(fixedAccumulator_) / static_cast<double>(Time::kFixedStepMicros);
    }
    // Brackets the drawing of a frame (the renderer calls these): services' OnBeforeRender in
    // order, then OnAfterRender in reverse.
    void BeginRender() {
        for (size_t i = 0; i < services_.size(); ++i)
            services_[i]->OnBeforeRender();
    }
    void EndRender() {
        for (size_t i = services_.size(); i-- > 0;)
            services_[i]->OnAfterRender();
    }

    // Application notices to every awake component on an active object.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    template <class T>
    T& GetService();
    template <class T>
    T* FindService() const;

    // Scenes: the active one, and the one that keeps objects across loads.
    Scene* activeScene() const { return active_.get(); }
    Scene* persistentScene() const { return persistent_.get(); }
    // Scene that new roots go to right now (the one being built, else the active one).
    Scene* targetScene() const;
    std::shared_ptr<AsyncOperation> RequestLoad(int buildIndex);
    // Unloads the active scene and builds the registered scene `buildIndex` now.
    void SwitchScene(int buildIndex);

    // Number of components that get per-frame calls right now.
    size_t liveComponentCount() const;

  private:
    friend class Component;
    friend class GameObject;
    friend class Transform;
    friend GameObject* Instantiate(const Template&, Transform*, bool);
    friend GameObject* Instantiate(const Template&, Transform*, Vec3);
    friend void BuildObjects(const std::function<void()>&);
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DontDestroyOnLoad(GameObject*);

    // Frame loop (engine.cpp).
    void RunPendingStarts();
    template <class F>
    void ForEachLive(F&& call);
    void SendToAll(const std::function<void(Component*)>& call);

    // Awake, OnEnable, OnDisable as objects are built and (de)activated (engine_lifecycle.cpp).
    void BeginConstruction();
    void EndConstruction();
    void OnObjectCreated(GameObject* go);
    void OnComponentAdded(Component* c);
    void ComponentSetEnabled(Component* c, bool value);
    void RefreshActiveInHierarchy(GameObject* root);
    // Awake and OnEnable of the object's components, in order; only those that wake first when
    // `wakesFirstOnly` (the first pass over a finished construction).
    void AwakenObject(GameObject* go, bool wakesFirstOnly = false);
    void MakeLive(Component* c);
    void MakeDormant(Component* c);

    // Deferred destruction (engine_destruction.cpp).
    void Sweep();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);

    // Scene loading (scene_manager.cpp).
    void UnloadScene(std::unique_ptr<Scene>& scene);
    void ProcessSceneLoad();

    static inline Engine* current_ = nullptr;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    int constructionDepth_ = 0;
    std::vector<GameObject*> constructed_;

    std::vector<Component*> live_;
    size_t liveHoles_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;           // the starts being run (RunPendingStarts)
    std::vector<WeakRef<GameObject>> activating_;  // RefreshActiveInHierarchy's objects, as a stack
    // Weak: an object queued here may be freed first (its parent destroyed during an unload).
    std::vector<WeakRef<GameObject>> destroyQueue_;
    std::vector<WeakRef<Component>> destroyComponentQueue_;

    CoroutineScheduler coroutines_;

    struct PendingLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;
        int framesWaited = 0;
    };
    std::vector<PendingLoad> pendingLoads_;

    std::vector<std::unique_ptr<EngineService>> services_;
    std::unordered_map<std::type_index, EngineService*> serviceByType_;
    int64_t fixedAccumulator_ = 0;
    bool tearingDown_ = false;
};

template <class T>
T& Engine::GetService() {
    auto it = serviceByType_.find(typeid(T));
    if (it != serviceByType_.end()) return *static_cast<T*>(it->second);
    auto s = std::make_unique<T>();
    T* raw = s.get();
    services_.push_back(std::move(s));
    serviceByType_[typeid(T)] = raw;
    return *raw;
}

template <class T>
T* Engine::FindService() const {
    auto it = serviceByType_.find(typeid(T));
    return it == serviceByType_.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine

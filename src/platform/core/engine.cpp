/*
 * Drives the game one frame at a time and owns the scenes, services and coroutines behind it. Step
 * advances the clocks, then calls services and components in a fixed order: input, fixed steps,
 * Update, coroutines, LateUpdate, then destroys and scene changes. Constructing an Engine makes it
 * the one Current returns. Pending starts run before each fixed step and before Update, and
 * ForEachLive passes over components not yet started.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/weak_ref.h"

namespace engine {

Engine::Engine() {
    if (current_) Log::Error("[Engine] a second engine was created; the first one is replaced");
    current_ = this;
    Time::Reset();
    active_ = std::make_unique<Scene>("Untitled", -1);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
}

Engine::~Engine() {
    tearingDown_ = true;
    // Objects first (their OnDisable/OnDestroy may still talk to services), then the services.
    UnloadScene(active_);
    UnloadScene(persistent_);
    coroutines_.Clear();
    serviceByType_.clear();
    // Released from the back, so a service goes before those ahead of it in the list.
    while (!services_.empty())
        services_.pop_back();
    // A newer engine may have taken the place and must then stay current.
    if (current_ == this) current_ = nullptr;
}

Engine& Engine::Current() {
    if (!current_) {
        // A programming error: every engine call needs a running engine.
        Log::Error("[Engine] no engine is running");
        std::abort();
    }
    return *current_;
}

Scene* Engine::targetScene() const {
    return building_ ? building_ : active_.get();
}

size_t Engine::liveComponentCount() const {
    return live_.size() - liveHoles_;
}

void Engine::Step(int64_t realDeltaMicros) {
    // A negative delta counts as 0, and a long stall is cut to limit the fixed steps owed. The
    // unscaled clock gets the cut value too.
    realDeltaMicros = std::clamp<int64_t>(realDeltaMicros, 0, kMaxFrameMicros);
    Time::frameCount_++;
    Time::unscaledDeltaMicros_ = realDeltaMicros;
    Time::unscaledMicros_ += realDeltaMicros;
    // 16667 at scale 0.5 is 8333.5 and rounds to 8334.
    const int64_t scaled = std::llround(static_cast<double>(realDeltaMicros) * Time::timeScale_);
    Time::deltaMicros_ = scaled;
    Time::gameMicros_ += scaled;

    // Input poll.
    for (size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnBeginFrame();

    // Fixed steps owed by the scaled time; none while the time scale is 0.
    fixedAccumulator_ += scaled;
    // The remainder carries over: with 2.5 steps owed, two run and half a step is left for later
    // frames.
    while (fixedAccumulator_ >= Time::kFixedStepMicros) {
        fixedAccumulator_ -= Time::kFixedStepMicros;
        Time::fixedMicros_ += Time::kFixedStepMicros;
        RunPendingStarts();
        Time::inFixed_ = true;
        ForEachLive([](Component* c) { c->FixedUpdate(); });
        for (size_t i = 0; i < services_.size(); ++i)
            services_[i]->OnFixedStep();
        Time::inFixed_ = false;
    }

    // Update, coroutines, tweens, LateUpdate.
    RunPendingStarts();
    ForEachLive([](Component* c) { c->Update(); });
    // The frame count went up at the start of Step, so routines started during Update first resume
    // on the next frame.
    coroutines_.ResumeAll();
    for (size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnAfterCoroutines();
    ForEachLive([](Component* c) { c->LateUpdate(); });
    for (size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnLateFrame();

    // Deferred destroys and scene changes; rendering follows, in the caller's loop.
    Sweep();
    ProcessSceneLoad();
    Sweep();
    for (size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnEndFrame();
}

template <class F>
void Engine::ForEachLive(F&& call) {
    // The size is read once, so components added by a call wait for the next pass. Indexing lets
    // live_ reallocate meanwhile; null entries are holes.
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->started_) call(c);
    }
}

void Engine::RunPendingStarts() {
    // The batch and the list trade buffers, so neither is given up: Start may queue more.
    while (!pendingStart_.empty()) {
        std::vector<Component*>& batch = startBatch_;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            // The flag is set before the call, so a component queued twice starts once. One no
            // longer live is dropped.
            if (c->live_ && !c->started_) {
                c->started_ = true;
                c->Start();
            }
        }
        batch.clear();
    }
}

void Engine::SendToAll(const std::function<void(Component*)>& call) {
    // Targets are gathered before the first call, as a handler may destroy objects or change the
    // hierarchy being walked. The active and enabled flags are not read again here before the
    // call.
    std::vector<WeakRef<Component>> targets;
    auto visit = [&](auto&& self, GameObject* go) -> void {
        // An inactive object leaves out its whole subtree.
        if (!go->activeInHierarchy()) return;
        for (auto& c : go->components_)
            if (c->awake_ && c->enabled_ && !c->destroyed_) targets.emplace_back(c.get());
        for (auto& ch : go->children_)
            self(self, ch.get());
    };
    for (Scene* s : {active_.get(), persistent_.get()})
        for (auto& r : s->roots_)
            visit(visit, r.get());
    for (auto& t : targets)
        if (Component* c = t.Get()) call(c);
}

void Engine::SendApplicationPause(bool paused) {
    SendToAll([paused](Component* c) { c->OnApplicationPause(paused); });
}
void Engine::SendApplicationFocus(bool focused) {
    SendToAll([focused](Component* c) { c->OnApplicationFocus(focused); });
}
void Engine::SendApplicationQuit() {
    SendToAll([](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace engine

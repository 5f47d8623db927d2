#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/template.h"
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
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    serviceByType_.clear();
    while (!services_.empty())
        services_.pop_back();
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

// ---- frame ----

void Engine::Step(int64_t realDeltaMicros) {
    realDeltaMicros = std::clamp<int64_t>(realDeltaMicros, 0, kMaxFrameMicros);
    Time::frameCount_++;
    Time::unscaledDeltaMicros_ = realDeltaMicros;
    Time::unscaledMicros_ += realDeltaMicros;
    const int64_t scaled = std::llround(static_cast<double>(realDeltaMicros) * Time::timeScale_);
    Time::deltaMicros_ = scaled;
    Time::gameMicros_ += scaled;

    for (size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnBeginFrame();

    // Fixed steps owed by the scaled time; none while the time scale is 0.
    fixedAccumulator_ += scaled;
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

    RunPendingStarts();
    ForEachLive([](Component* c) { c->Update(); });
    ResumeRoutines();
    for (size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnAfterCoroutines();
    ForEachLive([](Component* c) { c->LateUpdate(); });
    for (size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnLateFrame();

    Sweep();
    ProcessSceneLoad();
    Sweep();
    for (size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnEndFrame();
}

template <class F>
void Engine::ForEachLive(F&& call) {
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->started_) call(c);
    }
}

void Engine::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            if (c->live_ && !c->started_) {
                c->started_ = true;
                c->Start();
            }
        }
    }
}

void Engine::SendToAll(const std::function<void(Component*)>& call) {
    std::vector<WeakRef<Component>> targets;
    auto visit = [&](auto&& self, GameObject* go) -> void {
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

// ---- lifecycle ----

void Engine::BeginConstruction() {
    ++constructionDepth_;
}

void Engine::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    std::vector<GameObject*> built;
    built.swap(constructed_);
    std::vector<WeakRef<GameObject>> refs(built.begin(), built.end());
    for (GameObject* go : built)
        go->underConstruction_ = false;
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
    if (c->enabled_ && !c->live_ && go->activeInHierarchy_ && !c->destroyed_) MakeLive(c);
}

void Engine::AwakenObject(GameObject* go) {
    if (go->underConstruction_) return;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        if (!go->activeInHierarchy_) return;
        Component* c = go->components_[i].get();
        if (c->destroyed_) continue;
        if (!c->awake_) {
            c->awake_ = true;
            c->Awake();
        }
        if (i < go->components_.size() && go->components_[i].get() == c && c->enabled_ && !c->live_ &&
            go->activeInHierarchy_ && !c->destroyed_)
            MakeLive(c);
    }
}

void Engine::MakeLive(Component* c) {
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
        if (c->enabled_ && !c->live_) MakeLive(c);
    } else {
        MakeDormant(c);
    }
}

void Engine::RefreshActiveInHierarchy(GameObject* go) {
    const bool now = go->activeSelf_ && (!go->parent_ || go->parent_->activeInHierarchy_);
    if (now == go->activeInHierarchy_) return;
    // Every object below that follows this one (those not switched off themselves).
    std::vector<GameObject*> changed;
    auto mark = [&](auto&& self, GameObject* o) -> void {
        o->activeInHierarchy_ = now;
        changed.push_back(o);
        for (auto& ch : o->children_)
            if (ch->activeSelf_) self(self, ch.get());
    };
    mark(mark, go);
    if (go->underConstruction_) return;
    std::vector<WeakRef<GameObject>> refs(changed.begin(), changed.end());
    for (auto& ref : refs) {
        GameObject* o = ref.Get();
        if (!o) continue;
        if (now) {
            AwakenObject(o);
        } else {
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->coroutineCount_ > 0) StopRoutinesOf(c);
                MakeDormant(c);
            }
        }
    }
}

// ---- destruction ----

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

void Engine::Sweep() {
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        std::vector<WeakRef<Component>> comps;
        comps.swap(destroyComponentQueue_);
        for (auto& c : comps)
            if (Component* p = c.Get()) DestroyComponentNow(p);
        std::vector<WeakRef<GameObject>> objs;
        objs.swap(destroyQueue_);
        for (auto& o : objs)
            if (GameObject* p = o.Get()) DestroyNow(p);
    }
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
    std::vector<WeakRef<GameObject>> refs(subtree.begin(), subtree.end());
    // OnDisable for everything live, then OnDestroy for everything awake.
    for (auto& ref : refs)
        if (GameObject* o = ref.Get())
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->coroutineCount_ > 0) StopRoutinesOf(c);
                MakeDormant(c);
            }
    for (auto& ref : refs)
        if (GameObject* o = ref.Get())
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->destroyed_) continue;
                c->destroyed_ = true;
                if (c->awake_) c->OnDestroy();
            }
    if (!go->destroyMarked_) return;
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    // Callbacks may have moved the object: find its current owner.
    auto& list = go->parent_ ? go->parent_->children_ : go->scene()->GetRootsForEdit();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == go) {
            std::unique_ptr<GameObject> dying = std::move(*it);
            list.erase(it);
            dying.reset();
            break;
        }
    }
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    if (c->coroutineCount_ > 0) StopRoutinesOf(c);
    MakeDormant(c);
    if (!c->destroyed_) {
        c->destroyed_ = true;
        if (c->awake_) c->OnDestroy();
    }
    std::erase(pendingStart_, c);
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            comps.erase(it);
            break;
        }
    }
}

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
            root->scene_ = e.persistent_.get();
            e.persistent_->GetRootsForEdit().push_back(std::move(owned));
            return;
        }
    }
}

void detail::ForEachLoadedRoot(const std::function<bool(GameObject*)>& visit) {
    if (!Engine::Exists()) return;
    Engine& e = Engine::Current();
    for (Scene* s : {e.activeScene(), e.persistentScene()}) {
        auto& roots = s->GetRootsForEdit();
        for (size_t i = 0; i < roots.size(); ++i)
            if (!visit(roots[i].get())) return;
    }
}

// ---- scenes ----

namespace {
struct RegisteredScene {
    std::string name;
    SceneBuilder builder;
};
std::vector<RegisteredScene>& sceneList() {
    static std::vector<RegisteredScene> list;
    return list;
}
int SceneIndex(std::string_view name) {
    auto& list = sceneList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    int i = SceneIndex(name);
    if (i >= 0) {
        sceneList()[static_cast<size_t>(i)].builder = std::move(builder);
        return;
    }
    sceneList().push_back({name, std::move(builder)});
}

void SceneManager::ClearRegisteredScenes() {
    sceneList().clear();
}
bool SceneManager::HasScene(std::string_view name) {
    return SceneIndex(name) >= 0;
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(sceneList().size());
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int i = SceneIndex(name);
    if (i < 0) {
        Log::Error("[Scene] '" + std::string(name) + "' is not a registered scene");
        return nullptr;
    }
    return Engine::Current().RequestLoad(i);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("[Scene] no scene has build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return Engine::Current().RequestLoad(buildIndex);
}

Scene* SceneManager::GetActiveScene() {
    return Engine::Current().activeScene();
}

std::shared_ptr<AsyncOperation> Engine::RequestLoad(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    pendingLoads_.push_back({buildIndex, op, 0});
    return op;
}

void Engine::UnloadScene(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    // Destroy roots one by one with their callbacks; callbacks may add roots, so loop.
    for (int guard = 0; guard < 8 && scene->rootCount() > 0; ++guard) {
        std::vector<WeakRef<GameObject>> roots;
        for (auto& r : scene->GetRootsForEdit())
            roots.emplace_back(r.get());
        for (auto& r : roots)
            if (GameObject* go = r.Get()) DestroyNow(go);
        Sweep();
    }
}

void Engine::ProcessSceneLoad() {
    if (pendingLoads_.empty()) return;
    PendingLoad& load = pendingLoads_.front();
    ++load.framesWaited;
    load.op->progress = 0.9f;
    // A load takes a frame of its own before the scene can switch, as a real one would.
    if (load.framesWaited < 2 || !load.op->allowSceneActivation) return;
    PendingLoad done = std::move(load);
    pendingLoads_.erase(pendingLoads_.begin());
    SwitchScene(done.buildIndex);
    done.op->progress = 1.0f;
    done.op->isDone = true;
}

void Engine::SwitchScene(int buildIndex) {
    // Copy: a builder may register scenes.
    const RegisteredScene reg = sceneList()[static_cast<size_t>(buildIndex)];
    UnloadScene(active_);
    auto fresh = std::make_unique<Scene>(reg.name, buildIndex);
    building_ = fresh.get();
    active_ = std::move(fresh);
    BuildObjects(reg.builder);
    building_ = nullptr;
    Log::Info("[Scene] loaded " + reg.name);
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    int i = SceneIndex(name);
    if (i < 0) {
        Log::Error("[Scene] '" + std::string(name) + "' is not a registered scene");
        return false;
    }
    Engine::Current().SwitchScene(i);
    return true;
}

// ---- templates ----

namespace {
std::vector<std::unique_ptr<Template>>& templateList() {
    static std::vector<std::unique_ptr<Template>> list;
    return list;
}
}  // namespace

const Template& Templates::Register(const std::string& name, TemplateFactory factory) {
    for (auto& t : templateList()) {
        if (t->name() == name) {
            t->factory_ = std::move(factory);
            return *t;
        }
    }
    int id = static_cast<int>(templateList().size()) + 1;
    templateList().push_back(std::make_unique<Template>(name, id, std::move(factory)));
    return *templateList().back();
}

const Template* Templates::Find(std::string_view name) {
    for (auto& t : templateList())
        if (t->name() == name) return t.get();
    return nullptr;
}

void BuildObjects(const std::function<void()>& build) {
    Engine& e = Engine::Current();
    e.BeginConstruction();
    build();
    e.EndConstruction();
}

GameObject* Instantiate(const Template& t, Transform* parent, bool worldPositionStays) {
    Engine& e = Engine::Current();
    GameObject* root = nullptr;
    e.BeginConstruction();
    if (t.factory_) root = t.factory_();
    if (root) {
        if (root->name().find("(Clone)") == std::string::npos) root->SetName(root->name() + "(Clone)");
        if (parent) root->transform()->SetParent(parent, worldPositionStays);
    } else {
        Log::Error("[Template] '" + t.name() + "' built nothing");
    }
    e.EndConstruction();
    return root;
}

GameObject* Instantiate(const Template& t, Transform* parent, Vec3 worldPosition) {
    Engine& e = Engine::Current();
    e.BeginConstruction();
    GameObject* root = Instantiate(t, parent, false);
    if (root) root->transform()->SetPosition(worldPosition);
    e.EndConstruction();
    return root;
}

// ---- coroutines ----

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w;
    w.kind = CoroutineWait::Kind::GameTime;
    w.deadlineMicros = Time::gameMicros() + std::llround(static_cast<double>(seconds) * 1e6);
    h.promise().wait = std::move(w);
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w;
    w.kind = CoroutineWait::Kind::RealTime;
    w.deadlineMicros = Time::unscaledMicros() + std::llround(static_cast<double>(seconds) * 1e6);
    h.promise().wait = std::move(w);
}

void WaitUntil::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w;
    w.kind = CoroutineWait::Kind::Until;
    w.predicate = predicate;
    h.promise().wait = std::move(w);
}

void WaitForCoroutine::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w;
    w.kind = CoroutineWait::Kind::Child;
    w.childId = child.id;
    h.promise().wait = std::move(w);
}

CoroutineHandle Engine::StartRoutine(Component* owner, Coroutine routine) {
    Coroutine::Handle h = routine.Release();
    if (!h) return {};
    const uint64_t id = nextRoutineId_++;
    routines_.push_back(Routine{id, owner, owner->registrySlot(), owner->registryGeneration(), h});
    ++owner->coroutineCount_;
    // Runs at once up to its first wait.
    ResumeOne(routines_.size() - 1);
    EraseFinishedRoutines();
    return {id};
}

void Engine::ResumeOne(size_t index) {
    // The list may grow while the routine runs: keep the id and handle, not a reference.
    const uint64_t id = routines_[index].id;
    Coroutine::Handle h = routines_[index].handle;
    routines_[index].lastRunFrame = Time::frameCount();
    h.promise().wait = CoroutineWait{};
    ++runningDepth_;
    h.resume();
    --runningDepth_;
    if (!h.done()) return;
    for (auto& r : routines_)
        if (r.id == id) r.finished = true;
    if (auto err = h.promise().error) {
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& ex) {
            Log::Error(std::string("[Coroutine] stopped by an error: ") + ex.what());
        } catch (...) {
            Log::Error("[Coroutine] stopped by an error");
        }
    }
}

void Engine::ResumeRoutines() {
    resuming_ = true;
    const int frame = Time::frameCount();
    // Routines that started or waited during this frame first resume on the next one.
    for (size_t i = 0; i < routines_.size(); ++i) {
        Routine& r = routines_[i];
        if (r.finished || r.lastRunFrame >= frame) continue;
        if (!Object::IsAlive(r.ownerSlot, r.ownerGeneration) || r.owner->destroyed_ ||
            !r.owner->gameObject()->activeInHierarchy()) {
            r.finished = true;
            continue;
        }
        const CoroutineWait& w = r.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case CoroutineWait::Kind::NextFrame:
                ready = true;
                break;
            case CoroutineWait::Kind::GameTime:
                ready = Time::gameMicros() >= w.deadlineMicros;
                break;
            case CoroutineWait::Kind::RealTime:
                ready = Time::unscaledMicros() >= w.deadlineMicros;
                break;
            case CoroutineWait::Kind::Until:
                ready = !w.predicate || w.predicate();
                break;
            case CoroutineWait::Kind::Child:
                ready = !RoutineRunning(w.childId);
                break;
        }
        if (ready) ResumeOne(i);
    }
    resuming_ = false;
    EraseFinishedRoutines();
}

bool Engine::RoutineRunning(uint64_t id) const {
    for (const auto& r : routines_)
        if (r.id == id) return !r.finished;
    return false;
}

void Engine::StopRoutine(uint64_t id) {
    for (auto& r : routines_)
        if (r.id == id) r.finished = true;
    EraseFinishedRoutines();
}

void Engine::StopRoutinesOf(Component* owner) {
    for (auto& r : routines_)
        if (r.owner == owner && r.ownerSlot == owner->registrySlot()) r.finished = true;
    EraseFinishedRoutines();
}

void Engine::EraseFinishedRoutines() {
    if (resuming_ || runningDepth_ > 0) return;
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (it->finished) {
            if (Object::IsAlive(it->ownerSlot, it->ownerGeneration)) --it->owner->coroutineCount_;
            it->handle.destroy();
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine

/*
 * Keeps the list of registered scenes and carries out loads, from the SceneManager calls to the
 * Engine steps behind them. A request is checked against the list, queued in pendingLoads_ and
 * answered with a shared operation. ProcessSceneLoad works the queue from the front; once a load
 * has waited and may activate, SwitchScene unloads the old scene and runs the new one's builder.
 * LoadSceneNow skips the queue.
 */
#include "platform/core/scene_manager.h"

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/template.h"
#include "platform/core/weak_ref.h"

namespace engine {

namespace {
struct RegisteredScene {
    std::string name;
    SceneBuilder builder;
};
// Created on first use, so scenes can register from static initialisers in any order.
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
        // Registering a name again swaps the builder but keeps the build index, so an index
        // already queued still means the same scene.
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
    // The queue holds its own share of the operation, so the load goes on even if the caller drops
    // the returned pointer.
    pendingLoads_.push_back({buildIndex, op, 0});
    return op;
}

// Makes at most eight passes, so callbacks that keep adding roots cannot loop forever.
void Engine::UnloadScene(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    // Destroy roots one by one with their callbacks; callbacks may add roots, so loop.
    for (int guard = 0; guard < 8 && scene->rootCount() > 0; ++guard) {
        // Weak references, because one root's callbacks may destroy another root in this list.
        std::vector<WeakRef<GameObject>> roots;
        for (auto& r : scene->GetRootsForEdit())
            roots.emplace_back(r.get());
        for (auto& r : roots)
            if (GameObject* go = r.Get()) DestroyNow(go);
        Sweep();
    }
}

// Looks at one load per call, in request order, so a load held back by allowSceneActivation also
// holds up those behind it. The first call brings framesWaited to 1 and returns; the second
// reaches 2 and may switch.
void Engine::ProcessSceneLoad() {
    if (pendingLoads_.empty()) return;
    PendingLoad& load = pendingLoads_.front();
    ++load.framesWaited;
    load.op->progress = 0.9f;
    // A load takes a frame of its own before the scene can switch, as a real one would.
    if (load.framesWaited < 2 || !load.op->allowSceneActivation) return;
    // Moved out of the queue before switching: a builder may request another load, and growing the
    // vector would invalidate the reference.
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
    // active_ already holds the new scene when the builder runs.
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

}  // namespace engine

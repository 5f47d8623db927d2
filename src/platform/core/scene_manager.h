#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;

// Progress of an asynchronous scene load.
struct AsyncOperation {
    float progress = 0;  // 0..1; stops at 0.9 while activation is held back
    bool isDone = false;
    // While false the loaded scene waits to become active.
    bool allowSceneActivation = true;
};

// Builds a scene's objects; runs inside a build, so Awake waits until it returns.
using SceneBuilder = std::function<void()>;

// Scenes by name. A load in single mode replaces every loaded scene (objects kept with
// DontDestroyOnLoad survive); the new scene becomes the active scene on a later frame.
class SceneManager {
  public:
    // Adds a scene; its build index is its position in registration order.
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static void ClearRegisteredScenes();
    static bool HasScene(std::string_view name);
    static int sceneCountInBuildSettings();
    // Starts loading; null (and an error line) for a name that is not registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Replaces the loaded scene at once (start-up and tests; never from inside a frame).
    static bool LoadSceneNow(std::string_view name);
    // The scene that new root objects go to. Never null while an engine runs.
    static Scene* GetActiveScene();
};

}  // namespace engine

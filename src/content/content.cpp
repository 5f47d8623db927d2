#include "content/content.h"

#include "content/run_options.h"
#include "content/sandbox_scene.h"
#include "data/data_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"

namespace game::content {

void RegisterContent() {
    // Until the launch scene exists, the first scene holds the data manager itself.
    engine::SceneManager::RegisterScene("Boot", [] {
        engine::GameObject* boot = engine::GameObject::Create("Boot");
        engine::GameObject::Create("DataManager", boot->transform())->AddComponent<DataManager>();
    });
    engine::SceneManager::RegisterScene("Sandbox", [] { BuildSandboxScene(); });
}

std::string FirstScene(bool sandbox) {
    return sandbox ? "Sandbox" : "Boot";
}

}  // namespace game::content

namespace game::content {
RunOptions& Options() {
    static RunOptions options;
    return options;
}
}  // namespace game::content

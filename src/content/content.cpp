#include "content/content.h"

#include "content/hero_room.h"
#include "content/run_options.h"
#include "content/sandbox_scene.h"
#include "content/scenes.h"

#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"

namespace game::content {

void RegisterContent() {
    RegisterShellContent();
    engine::SceneManager::RegisterScene("Sandbox", [] { BuildSandboxScene(); });
    // The hero's test room takes over "Sandbox": the physics room with the hero in it.
    RegisterHeroContent();
}

std::string FirstScene(bool sandbox) {
    return sandbox ? "Sandbox" : kLaunchScene;
}

}  // namespace game::content

namespace game::content {
RunOptions& Options() {
    static RunOptions options;
    return options;
}
}  // namespace game::content

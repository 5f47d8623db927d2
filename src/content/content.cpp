#include "content/content.h"

#include "content/hero_room.h"
#include "content/run_options.h"
#include "content/scenes.h"

#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"

namespace game::content {

void RegisterContent() {
    RegisterShellContent();
    // The test room of --sandbox: the hero, walls and platforms, and physics toys.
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

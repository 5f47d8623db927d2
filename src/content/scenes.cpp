/*
 * Binds scene names to small builders that spawn templates by name, and installs the sinks for
 * analytics and attribution. The scene lambdas hold names and not templates: each looks its
 * templates up when it runs, so those must be registered by then.
 */
#include "content/scenes.h"

#include <memory>

#include "app/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/template.h"
#include "platform/services/json_lines_analytics.h"
#include "platform/services/services.h"

namespace game::content {

namespace {

// A name with no registered template spawns nothing and reports nothing here, so a misspelt one
// shows up as a missing object.
void Spawn(const char* templateName) {
    if (const engine::Template* t = engine::Templates::Find(templateName)) engine::Instantiate(*t);
}

}  // namespace

void RegisterShellContent() {
    RegisterShellTemplates();
    engine::SceneManager::RegisterScene("Logo", [] {
        // The game manager outlives the launch scene; a second one would only remove itself.
        if (!GameManager::HasInstance()) Spawn("GameManager");
        Spawn("LoadingManager");
        Spawn("LaunchScreen");
    });
    engine::SceneManager::RegisterScene("Home", [] { Spawn("HomeInterface"); });
    engine::SceneManager::RegisterScene("Game", [] { Spawn("GameInterface"); });
}

void InstallShellServices() {
    engine::Services::SetAnalytics(std::make_unique<engine::JsonLinesAnalytics>("analytics_main.jsonl"));
    engine::Services::SetAttribution(
        std::make_unique<engine::JsonLinesAnalytics>("analytics_attribution.jsonl"));
}

}  // namespace game::content

#include "platform/core/process_state.h"

#include <algorithm>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/template.h"
#include "platform/core/time.h"

namespace engine {
namespace {
// Built on first use: hooks register from static initialisers in any order of files.
std::vector<ProcessState::ResetHook>& hooks() {
    static std::vector<ProcessState::ResetHook> list;
    return list;
}
}  // namespace

bool ProcessState::RegisterReset(ResetHook hook) {
    auto& list = hooks();
    if (hook && std::find(list.begin(), list.end(), hook) == list.end()) list.push_back(hook);
    return true;
}

void ProcessState::ResetAll() {
    if (Engine::Exists()) {
        Log::Error("[Engine] process state reset while an engine runs; nothing was reset");
        return;
    }
    // This library's own registries, then every other library's.
    SceneManager::ClearRegisteredScenes();
    Templates::Reset();
    Time::Reset();
    Clock::Reset();
    for (ResetHook hook : hooks())
        hook();
}

}  // namespace engine

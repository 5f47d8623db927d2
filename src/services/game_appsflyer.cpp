#include "services/game_appsflyer.h"

#include "platform/core/log.h"
#include "platform/services/analytics_service.h"
#include "platform/services/services.h"
#include "services/game_event.h"

namespace game {

void GameAppsflyer::OnAwake() {
    if (isInitialized) return;
    engine::AnalyticsConfig config;
    config.appId = appID;
    config.key = devKey;
    config.debug = isDebug;
    // The attribution service starts at once; its result is not waited for.
    engine::Services::Attribution().Initialize(config, nullptr);
    isInitialized = true;
    engine::Log::Info("[GameAppsflyer] Initialized");
}

void GameAppsflyer::LogEvent(const GameEvent& gameEvent) {
    engine::Services::Attribution().LogEvent(gameEvent.Name(), gameEvent.BuildFirebase());
}

}  // namespace game

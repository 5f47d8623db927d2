#include "app/game_manager.h"

#include "data/data_manager.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/core/template.h"

namespace game {

void GameManager::OnAwake() {
    // Only a root object can survive loads; the managers below it survive with it.
    if (!gameObject()->parent()) engine::DontDestroyOnLoad(gameObject());
    // The engine runs at a fixed 60 frames a second and always tracks every touch, so the
    // requested rate and multi-touch switch need no call here.
    ShowDaily = false;
}

void GameManager::Start() {
    launchRoutine = StartCoroutine(Launch());
}

void GameManager::SetCurLevel(int value) {
    if (value != curLevel) curLevel = value;
}

engine::Coroutine GameManager::Launch() {
    state = States::Loaded;
    co_await engine::NextFrame{};
    for (const engine::Template* manager : managers) {
        if (manager) engine::Instantiate(*manager, transform());
        ++createdManagers;
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    state = States::Started;
    if (DataManager* data = DataManager::Instance()) curLevel = data->GetPlayerData().LevelMap;
    EventDispatcher::Dispatch(EventKey::LoadFinal{});
}

}  // namespace game

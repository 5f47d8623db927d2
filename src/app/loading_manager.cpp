/*
 * Joins two conditions that may come in either order, the end of a real-time delay and the end of
 * the launch, and asks for the home scene when the second one arrives. The LoadFinal flag stands
 * for the delay, the game manager's state for the launch.
 */
#include "app/loading_manager.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/scene_manager_load.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"

namespace game {

void LoadingManager::OnEnable() {
    EventDispatcher::AddListener(this, &LoadingManager::HalderLoadFinal);
}

void LoadingManager::OnDisable() {
    EventDispatcher::RemoveListener(this, &LoadingManager::HalderLoadFinal);
    // The delayed call captures this, so it must not fire once the component is disabled.
    tween.Kill();
}

void LoadingManager::Start() {
    LoadFinal = false;
    startMicros = engine::Time::unscaledMicros();
    tween.Kill();
    tween = engine::DelayedCall(time, [this] { OnMinimumTime(); });
    tween.SetRealtime().SetTarget(this);
}

float LoadingManager::ElapsedShare() const {
    if (LoadFinal) return 1.0f;
    // startMicros is -1 until Start runs, and a time of 0 would otherwise be a division by zero.
    if (startMicros < 0 || time <= 0) return 0.0f;
    const float elapsed = static_cast<float>((engine::Time::unscaledMicros() - startMicros) * 1e-6);
    // With time 7, 3,500,000 microseconds are 3.5 s and give 0.5.
    return std::clamp(elapsed / time, 0.0f, 1.0f);
}

void LoadingManager::OnMinimumTime() {
    LoadFinal = true;
    GameManager* gameManager = GameManager::Instance();
    if (!gameManager || gameManager->State() != GameManager::States::Started) {
        engine::Log::Debug("Load too long");
        // Nothing is lost by returning: LoadFinal is now true, so HalderLoadFinal loads the home
        // scene when the launch ends.
        return;
    }
    LoadHome();
}

void LoadingManager::HalderLoadFinal(const EventKey::LoadFinal&) {
    // If the launch ends first this does nothing, and OnMinimumTime later finds the state Started
    // and loads.
    if (LoadFinal) LoadHome();
}

void LoadingManager::LoadHome() {
    if (SceneManagerLoad* loader = SceneManagerLoad::Instance())
        loader->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
}

}  // namespace game

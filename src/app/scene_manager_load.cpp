/*
 * Runs two kinds of scene load behind one overlay, with the loading flag shared so that neither
 * starts during the other. A load by name darkens with a tween, then OnDarkened requests the
 * scene, WaitForScene polls until it is active and ClearOverlay ends the load. A load by index
 * runs as one coroutine, LoadByIndex, which waits on a nested Fade for each change of alpha.
 */
#include "app/scene_manager_load.h"

#include <memory>

#include "app/fade_image.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"

namespace game {

void SceneManagerLoad::Start() {
    if (!fade) return;
    fade->SetColor({0, 0, 0, 0});
    fade->SetShown(false);
}

void SceneManagerLoad::LoadSceneAsyn(const std::string& sceneName, std::function<void()>,
                                     std::function<void()>) {
    // A second request is logged and dropped, not queued.
    if (loading) {
        engine::Log::Error(kBusyError);
        return;
    }
    // Set before OnDarkened can run, because a failed load clears the flag there; setting it
    // afterwards would block every later load.
    loading = true;
    if (!fade) {
        OnDarkened(sceneName);
        return;
    }
    // Starting from alpha 0 keeps the overlay from flashing when it is activated, since a fully
    // transparent overlay draws nothing.
    fade->SetColor({0, 0, 0, 0});
    fade->SetShown(true);
    FadeImage* overlay = fade;
    // Real time, so that a load asked for while the game is paused (time scale 0) still happens.
    darkenTween =
        engine::Tween::Float(0.0f, 1.0f, darkenDuration, [overlay](float a) { overlay->SetAlpha(a); });
    // sceneName is captured by value because the caller's string may be gone when the tween
    // completes.
    darkenTween.SetEase(engine::Ease::Linear).SetRealtime().SetTarget(overlay).OnComplete([this, sceneName] {
        OnDarkened(sceneName);
    });
}

void SceneManagerLoad::OnDarkened(std::string sceneName) {
    // Puts the overlay at full black whatever value the tween set last.
    if (fade) fade->SetAlpha(1.0f);
    if (!engine::SceneManager::LoadSceneAsync(sceneName)) {
        // Not a registered scene (the engine logged it): give the screen back rather than stay black.
        ClearOverlay();
        return;
    }
    // The name is moved only here, after the load request above has read it.
    loadingCoroutine = StartCoroutine(WaitForScene(std::move(sceneName)));
}

engine::Coroutine SceneManagerLoad::WaitForScene(std::string sceneName) {
    while (engine::SceneManager::GetActiveScene()->name() != sceneName)
        co_await engine::NextFrame{};
    engine::Log::Info("[SceneLoader] Scene " + sceneName + " is active");
    // Dispatched before the overlay is cleared, so listeners do their work while the screen is
    // still black.
    EventDispatcher::Dispatch(EventKey::SceneChange(sceneName));
    ClearOverlay();
}

void SceneManagerLoad::ClearOverlay() {
    if (fade) {
        fade->SetColor({0, 0, 0, 0});
        fade->SetShown(false);
    }
    loadingCoroutine = {};
    // Both the successful and the failed load by name end here, which is what allows the next one.
    loading = false;
}

void SceneManagerLoad::LoadSceneAsyn(int sceneIndex, std::function<void()> onFadeIn,
                                     std::function<void()> onFadeOut) {
    if (loading) {
        engine::Log::Error(kBusyError);
        return;
    }
    loading = true;
    loadingCoroutine = StartCoroutine(LoadByIndex(sceneIndex, std::move(onFadeIn), std::move(onFadeOut)));
}

engine::Coroutine SceneManagerLoad::LoadByIndex(int sceneIndex, std::function<void()> onFadeIn,
                                                std::function<void()> onFadeOut) {
    // The overlay is drawn only while its object is active, so it is shown before the first fade
    // changes its alpha.
    if (fade) fade->SetShown(true);
    co_await engine::WaitForCoroutine(StartCoroutine(Fade(1.0f, fadeDuration)));
    // Runs while the screen is fully dark, before the load is requested.
    if (onFadeIn) onFadeIn();
    co_await engine::WaitForCoroutine(StartCoroutine(Fade(0.0f, fadeDuration)));

    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(sceneIndex);
    if (op) {
        // Holds the new scene back, so the switch can wait until the screen is dark again.
        op->allowSceneActivation = false;
        float elapsed = 0;
        while (!(op->isDone || op->progress >= 0.9f)) {
            elapsed += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
        // Pads short loads up to the minimum: with duration 0.1 and 0.04 s elapsed, 0.06 s remain.
        // A longer load waits just one more frame.
        const float rest = duration - elapsed;
        if (rest > 0) {
            co_await engine::WaitForSeconds(rest);
        } else {
            co_await engine::NextFrame{};
        }
    }

    // Nothing to release: assets are shared for the whole run.
    co_await engine::WaitForCoroutine(StartCoroutine(Fade(1.0f, fadeDuration)));
    // Released only after the second darkening, so the change of scene stays hidden. A null op
    // means no load was started, but the fades and onFadeOut still run.
    if (op) op->allowSceneActivation = true;
    co_await engine::NextFrame{};
    if (onFadeOut) onFadeOut();
    co_await engine::WaitForCoroutine(StartCoroutine(Fade(0.0f, fadeDuration)));
    if (fade) fade->SetShown(false);
    loadingCoroutine = {};
    loading = false;
}

engine::Coroutine SceneManagerLoad::Fade(float target, float seconds) {
    // Without an overlay the fade ends at once, so LoadByIndex passes through its fades without
    // their delays.
    if (!fade) co_return;
    const float start = fade->color().a;
    float elapsed = 0;
    while (elapsed <= seconds) {
        // Linear in elapsed time: from 0 to 1 over 0.5 s, 0.25 s gives 0.5. A length of 0 skips
        // the division and sets the target directly.
        fade->SetAlpha(seconds > 0 ? start + (target - start) * (elapsed / seconds) : target);
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // Frame steps seldom land exactly on the end, so the exact target is set last and the next
    // fade starts from it.
    fade->SetAlpha(target);
}

}  // namespace game

#pragma once

#include <functional>
#include <string>

#include "framework/singleton.h"
#include "platform/core/coroutine.h"
#include "platform/tween/tween_handle.h"

namespace game {

class FadeImage;

// Changes scenes behind a full-screen black overlay: darkens the screen, replaces the loaded
// scene, announces SceneChange and clears the overlay. One load at a time.
class SceneManagerLoad final : public Singleton<SceneManagerLoad> {
  public:
    static constexpr const char* SCENE_LOGO = "Logo";
    static constexpr const char* SCENE_HOME = "Home";
    static constexpr const char* SCENE_GAME = "Game";

    // The black overlay (authored; may be null, then nothing is drawn).
    FadeImage* fade = nullptr;
    // Seconds: minimum loading time of a load by build index.
    float duration = 0.1f;
    // Seconds: length of each fade of a load by build index.
    float fadeDuration = 0.5f;
    // Seconds of real time: the darkening before a load by name.
    float darkenDuration = 0.5f;

    bool IsLoading() const { return loading; }
    // Loads a scene by name: darkens over 0.5 s, loads, dispatches SceneChange, clears the overlay.
    // The callbacks are accepted and never called (every caller passes none).
    void LoadSceneAsyn(const std::string& sceneName, std::function<void()> onFadeIn = nullptr,
                       std::function<void()> onFadeOut = nullptr);
    // Loads a scene by build index with four fades, calling onFadeIn after the first darkening and
    // onFadeOut once the new scene is active.
    void LoadSceneAsyn(int sceneIndex, std::function<void()> onFadeIn, std::function<void()> onFadeOut);

    void Start() override;

  private:
    static constexpr const char* kBusyError = "[SceneLoader] More than one scene loader was started";

    void OnDarkened(std::string sceneName);
    engine::Coroutine WaitForScene(std::string sceneName);
    engine::Coroutine LoadByIndex(int sceneIndex, std::function<void()> onFadeIn,
                                  std::function<void()> onFadeOut);
    // Fades the overlay's alpha from its current value to `target` over `seconds` of frame time.
    engine::Coroutine Fade(float target, float seconds);
    void ClearOverlay();

    bool loading = false;
    engine::TweenHandle darkenTween;
    engine::CoroutineHandle loadingCoroutine;
};

}  // namespace game

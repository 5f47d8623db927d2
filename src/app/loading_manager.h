#pragma once

#include "framework/singleton.h"
#include "platform/tween/tween_handle.h"

namespace game {

namespace EventKey {
struct LoadFinal;
}

// The launch scene's timer: asks the scene loader for "Home" at the later of `time` seconds of
// real time and the end of the launch (LoadFinal).
class LoadingManager final : public Singleton<LoadingManager> {
  public:
    // Seconds of real time the launch scene stays at least.
    float time = 7.0f;
    // True once the minimum time has elapsed.
    bool LoadFinal = false;

    // Share (0..1) of the minimum time elapsed so far, for the launch screen.
    float ElapsedShare() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void OnMinimumTime();
    void HalderLoadFinal(const EventKey::LoadFinal& e);
    void LoadHome();

    engine::TweenHandle tween;
    int64_t startMicros = -1;  // real time of Start, microseconds
};

}  // namespace game

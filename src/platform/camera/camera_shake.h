#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// An authored shake: the view swings by up to `strength` units on each axis, `frequency` times a
// second, fading linearly to nothing over `duration` seconds (game time).
struct ShakePreset {
    std::string name;
    Vec2 strength{0.3f, 0.3f};
    float duration = 0.5f;
    float frequency = 12;
};

// Shakes the CameraController's view on the same object; the view returns exactly to rest.
class CameraShake final : public Component {
  public:
    CameraShake() { receivesUpdates_ = false; }

    std::vector<ShakePreset> shakePresets;

    // Plays preset `index` (out of range: nothing); a new shake replaces the current one.
    void ShakeUsingPreset(int index);
    void ShakeUsingPreset(std::string_view name);
    void Shake(const ShakePreset& preset);
    void StopShaking() { left_ = 0; }
    bool isShaking() const { return left_ > 0; }

    // This frame's offset (advances the shake by `dt` seconds), times StrengthScale().
    Vec2 Advance(float dt);

    // How strongly every shake moves the view: 1 as authored, less for players who want calmer
    // screens, 0 for none (shakes still run their course, unseen). Process-wide; clamped to 0..1.
    static void SetStrengthScale(float scale);
    static float StrengthScale();

  private:
    ShakePreset current_;
    float left_ = 0;
    float elapsed_ = 0;
    int count_ = 0;  // varies the phase of successive shakes, deterministically
};

}  // namespace engine

/*
 * Shake copies a preset and restarts the timers, and Advance turns the time left into a fading
 * sine offset per axis. The strength scale is one value shared by all shakes, and the registered
 * process reset returns it to 1.
 */
#include "platform/camera/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/process_state.h"

namespace engine {

namespace {
float& Scale() {
    static float scale = 1;
    return scale;
}
[[maybe_unused]] const bool kResetWithTheProcess = ProcessState::RegisterReset([] { Scale() = 1; });
}  // namespace

void CameraShake::SetStrengthScale(float scale) {
    Scale() = std::clamp(scale, 0.0f, 1.0f);
}

float CameraShake::StrengthScale() {
    return Scale();
}

void CameraShake::ShakeUsingPreset(int index) {
    if (index < 0 || index >= static_cast<int>(shakePresets.size())) return;
    Shake(shakePresets[static_cast<size_t>(index)]);
}

void CameraShake::ShakeUsingPreset(std::string_view name) {
    for (const ShakePreset& p : shakePresets)
        if (p.name == name) {
            Shake(p);
            return;
        }
}

void CameraShake::Shake(const ShakePreset& preset) {
    current_ = preset;
    left_ = preset.duration;
    elapsed_ = 0;
    ++count_;
}

Vec2 CameraShake::Advance(float dt) {
    if (left_ <= 0) return {};
    elapsed_ += dt;
    left_ -= dt;
    if (left_ <= 0) {
        left_ = 0;
        return {};
    }
    // Halfway through, at scale 1, a strength of 0.3 swings by at most 0.15.
    const float fade = left_ / current_.duration * Scale();
    const float phase = 2 * kPi * current_.frequency * elapsed_;
    const float k = static_cast<float>(count_);
    // The different rate and phase keep y from moving in step with x, which would shake the view
    // along a straight line.
    return {current_.strength.x * fade * std::sin(phase + 1.7f * k),
            current_.strength.y * fade * std::sin(phase * 1.31f + 2.9f * k + 0.5f)};
}

}  // namespace engine

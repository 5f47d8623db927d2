/*
 * Turns the integer microsecond counters into float seconds, choosing the fixed-step values while
 * inFixed_ is set.
 */
#include "platform/core/time.h"

namespace engine {

float Time::deltaTime() {
    return inFixed_ ? fixedDeltaTime() : static_cast<float>(deltaMicros_ * 1e-6);
}

float Time::unscaledDeltaTime() {
    return static_cast<float>(unscaledDeltaMicros_ * 1e-6);
}

float Time::time() {
    return static_cast<float>((inFixed_ ? fixedMicros_ : gameMicros_) * 1e-6);
}

void Time::Reset() {
    timeScale_ = 1.0f;
    gameMicros_ = unscaledMicros_ = fixedMicros_ = deltaMicros_ = unscaledDeltaMicros_ = 0;
    // One below the first frame's number.
    frameCount_ = -1;
    inFixed_ = false;
}

}  // namespace engine

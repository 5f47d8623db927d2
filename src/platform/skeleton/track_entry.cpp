/*
 * Turns an entry's growing track time into a position in its animation, and resets a retired entry
 * for its next one.
 */
#include "platform/skeleton/track_entry.h"

#include <cmath>

namespace engine {

float TrackEntry::animationTime() const {
    const double d = animation_->duration;
    // A zero duration would make fmod return NaN.
    if (d <= 0) return 0;
    if (!loop) return static_cast<float>(std::min(trackTime_, d));
    // Time 5 in a duration of 2 gives 1.
    return static_cast<float>(std::fmod(trackTime_, d));
}

void TrackEntry::Reuse(const Animation& animation, int trackIndex, bool looping) {
    loop = looping;
    timeScale = 1;
    animation_ = &animation;
    trackIndex_ = trackIndex;
    trackTime_ = 0;
    completeCount_ = 0;
    current_ = true;
    completeListeners_.clear();
    eventListeners_.clear();
}

}  // namespace engine

#include "platform/skeleton/track_entry.h"

#include <cmath>

namespace engine {

float TrackEntry::animationTime() const {
    const double d = animation_->duration;
    if (d <= 0) return 0;
    if (!loop) return static_cast<float>(std::min(trackTime_, d));
    return static_cast<float>(std::fmod(trackTime_, d));
}

}  // namespace engine

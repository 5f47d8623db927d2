/*
 * Keeps an authored curve's keys sorted by time and interpolates between the two keys around the
 * asked time. Evaluate relies on the order set up by the constructor.
 */
#include "platform/tween/ease_curve.h"

#include <algorithm>

namespace engine {

EaseCurve::EaseCurve(std::initializer_list<Key> keys) : EaseCurve(std::vector<Key>(keys)) {}

EaseCurve::EaseCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order; between other keys such a pair makes
    // a step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float EaseCurve::Evaluate(float t) const {
    if (keys_.empty()) return t;
    // Written negated so that NaN also ends here.
    if (!(t > keys_.front().time)) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // First key strictly after t; the segment is [next - 1, next].
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float u = (t - a.time) / dt;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    // Tangents are slopes per unit of time, so dt scales them to the segment's length.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine

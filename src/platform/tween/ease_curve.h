#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// An authored easing curve: keys of (time, value) joined by cubic Hermite segments, like an
// animation curve. Times are fractions of the tween (0..1); values are fractions of the change.
class EaseCurve {
  public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;   // slope arriving at the key (value per unit of time)
        float outTangent = 0;  // slope leaving the key
    };

    EaseCurve() = default;
    // Keys in any order; they are sorted by time.
    EaseCurve(std::initializer_list<Key> keys);
    explicit EaseCurve(std::vector<Key> keys);

    // Value at `t`; before the first key the first value, after the last key the last value
    // (exactly the key's value). An empty curve is linear.
    float Evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }

  private:
    std::vector<Key> keys_;
};

}  // namespace engine

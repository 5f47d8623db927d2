#pragma once

#include <cstdint>

namespace engine {

// The animated property of a tween, with its type erased: reads the start when the tween
// starts and writes the value for an eased fraction.
class TweenValue {
  public:
    virtual ~TweenValue() = default;
    // Reads the start value (unless it was given) and resolves a relative end (start + end).
    virtual void Start(bool relative) = 0;
    // Writes start + (end - start) * eased, shifted by `cycle` whole changes (incremental
    // loops). An eased value of exactly 0 or 1 writes the start or end value exactly.
    virtual void Apply(float eased, int64_t cycle) = 0;
};

}  // namespace engine

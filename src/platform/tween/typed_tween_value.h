/*
 * Holds the animated property of a tween with its type known: the start value, the end value and
 * the setter that writes the result. Start settles the two ends once, reading the getter or adding
 * a relative end, and Apply then mixes between them for an eased fraction. Start has to run before
 * Apply, since to_ holds a default value until then. The overloads of Plus, Minus, Times and Mix
 * let one template serve scalars, vectors and colours.
 */
#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "platform/core/math.h"
#include "platform/tween/tween_value.h"

namespace engine {

namespace tween_math {

inline float Plus(float a, float b) {
    return a + b;
}
inline int Plus(int a, int b) {
    return a + b;
}
inline Vec2 Plus(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Plus(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Plus(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

inline float Minus(float a, float b) {
    return a - b;
}
inline int Minus(int a, int b) {
    return a - b;
}
inline Vec2 Minus(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec3 Minus(Vec3 a, Vec3 b) {
    return a - b;
}
inline Color Minus(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

inline float Times(float a, double k) {
    return static_cast<float>(a * k);
}
// Rounds the product instead of truncating it, so 3 * 0.5 gives 2, and -3 * 0.5 gives -2.
inline int Times(int a, double k) {
    return static_cast<int>(std::llround(a * k));
}
inline Vec2 Times(Vec2 a, double k) {
    return {Times(a.x, k), Times(a.y, k)};
}
inline Vec3 Times(Vec3 a, double k) {
    return {Times(a.x, k), Times(a.y, k), Times(a.z, k)};
}
inline Color Times(Color a, double k) {
    return {Times(a.r, k), Times(a.g, k), Times(a.b, k), Times(a.a, k)};
}

// Interpolation that lands exactly on the ends; ints round half away from zero.
inline float Mix(float a, float b, float e) {
    return e == 0 ? a : e == 1 ? b : a + (b - a) * e;
}
inline int Mix(int a, int b, float e) {
    if (e == 0) return a;
    if (e == 1) return b;
    // The difference is taken in double, so two distant ints cannot overflow it. From 0 to 5 at
    // 0.5 this gives 2.5, written as 3.
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * e));
}
inline Vec2 Mix(Vec2 a, Vec2 b, float e) {
    return {Mix(a.x, b.x, e), Mix(a.y, b.y, e)};
}
inline Vec3 Mix(Vec3 a, Vec3 b, float e) {
    return {Mix(a.x, b.x, e), Mix(a.y, b.y, e), Mix(a.z, b.z, e)};
}
inline Color Mix(Color a, Color b, float e) {
    return {Mix(a.r, b.r, e), Mix(a.g, b.g, e), Mix(a.b, b.b, e), Mix(a.a, b.a, e)};
}

}  // namespace tween_math

// A property of type T (float, int, Vec2, Vec3, Color) written through a setter. The start is
// either fixed at construction or read through the getter when the tween starts.
template <class T>
class TypedTweenValue final : public TweenValue {
  public:
    // Start read through `getter` when the tween starts.
    TypedTweenValue(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    // Fixed start.
    TypedTweenValue(T from, T end, std::function<void(T)> setter)
        : setter_(std::move(setter)), from_(from), end_(end), fixedFrom_(true) {}

    void Start(bool relative) override {
        if (!fixedFrom_ && getter_) from_ = getter_();
        // The result goes to to_ and end_ stays as given, so starting again does not add the
        // relative end twice.
        to_ = relative ? tween_math::Plus(from_, end_) : end_;
    }

    void Apply(float eased, int64_t cycle) override {
        if (!setter_) return;
        if (cycle == 0) {
            setter_(tween_math::Mix(from_, to_, eased));
            return;
        }
        // Both ends move by whole changes, which joins the cycles. From 0 to 10 in cycle 2 the
        // shift is 20, so the value runs from 20 to 30, and 0.5 writes 25.
        const T shift = tween_math::Times(tween_math::Minus(to_, from_), static_cast<double>(cycle));
        setter_(tween_math::Mix(tween_math::Plus(from_, shift), tween_math::Plus(to_, shift), eased));
    }

  private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T from_{};
    T end_{};
    T to_{};
    bool fixedFrom_ = false;
};

}  // namespace engine

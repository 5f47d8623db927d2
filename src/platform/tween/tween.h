#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/math.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_handle.h"
#include "platform/tween/tween_record.h"
#include "platform/tween/typed_tween_value.h"

namespace engine {

class Transform;

// Types a tween can animate.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Color>;

// Factories of tweens. Every tween starts on the next frame, on game time, eased OutQuad;
// change that through the returned handle. The start value is read when the tween starts
// (after its delay), so it follows whatever happened to the property in between.
class Tween {
  public:
    // Tweens a property reached through `getter` and `setter` to `endValue` over `duration`
    // seconds. T is taken from `endValue` (float, int, Vec2, Vec3 or Color).
    template <Tweenable T>
    static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        TweenRecord& r = NewRecord(duration);
        r.EmplaceValue<TypedTweenValue<T>>(std::move(getter), std::move(setter), endValue);
        return Commit(r);
    }
    // Tweens from a fixed `from` to `to`, handing each value to `setter` (for properties this
    // module does not know: anchored positions, fills, colours of interface elements...).
    template <Tweenable T>
    static TweenHandle Value(T from, T to, float duration,
                             std::type_identity_t<std::function<void(T)>> setter) {
        TweenRecord& r = NewRecord(duration);
        r.EmplaceValue<TypedTweenValue<T>>(from, to, std::move(setter));
        return Commit(r);
    }
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> setter) {
        return Value<float>(from, to, duration, std::move(setter));
    }
    // Integer steps are rounded half away from zero; the last value is exactly `to`.
    static TweenHandle Int(int from, int to, float duration, std::function<void(int)> setter) {
        return Value<int>(from, to, duration, std::move(setter));
    }
    // A tween of `value` (null: of nothing, a pure wait) lasting `duration` seconds.
    static TweenHandle Make(std::unique_ptr<TweenValue> value, float duration);

  private:
    // A reused (or new) record of the running scheduler lasting `duration`, not yet scheduled;
    // Commit schedules it. Nothing may run between the two.
    static TweenRecord& NewRecord(float duration);
    static TweenHandle Commit(TweenRecord& record);
};

// Calls `callback` once `seconds` of game time passed (SetRealtime() on the handle for real
// time). Kill() cancels it; Kill(true) calls it at once.
TweenHandle DelayedCall(float seconds, std::function<void()> callback);

// Transform shortcuts; the transform is the target, so destroying it kills the tween. A null
// transform gives an empty handle.
TweenHandle TweenLocalPosition(Transform* transform, Vec3 endValue, float duration);
// World position.
TweenHandle TweenPosition(Transform* transform, Vec3 endValue, float duration);
TweenHandle TweenLocalScale(Transform* transform, Vec3 endValue, float duration);
// Euler angles in degrees, interpolated as plain numbers: going from z to z - 360 * k - a
// turns k full times and a degrees more (a wheel spin), never the shortest way.
TweenHandle TweenLocalEuler(Transform* transform, Vec3 endValue, float duration);

}  // namespace engine

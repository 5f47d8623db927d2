/*
 * Makes tweens by filling a scheduler record and giving it back to be scheduled. The Transform
 * shortcuts go through Tween::To with a getter and a setter, then name the transform as the
 * target. DelayedCall fills a record that has no value, only a length and a completion callback.
 */
#include "platform/tween/tween.h"

#include "platform/core/transform.h"
#include "platform/tween/tween_record.h"
#include "platform/tween/tween_scheduler.h"

namespace engine {

TweenHandle Tween::Make(std::unique_ptr<TweenValue> value, float duration) {
    TweenRecord& record = NewRecord(duration);
    // The default deleter has inRecord false, so this value is later freed with delete, unlike one
    // built in the record's own storage.
    record.value = TweenValuePtr(value.release());
    return Commit(record);
}

TweenRecord& Tween::NewRecord(float duration) {
    std::unique_ptr<TweenRecord> record = TweenScheduler::Get().NewRecord();
    record->durationMicros = TweenScheduler::ToMicros(duration);
    // Ownership leaves the unique_ptr here and is taken up again in Commit, so each record needs
    // exactly one Commit.
    return *record.release();
}

TweenHandle Tween::Commit(TweenRecord& record) {
    return TweenScheduler::Get().Add(std::unique_ptr<TweenRecord>(&record));
}

// With zero or negative seconds the callback still waits for a later frame, since the scheduler
// does not advance a record on the frame that created it.
TweenHandle DelayedCall(float seconds, std::function<void()> callback) {
    auto record = TweenScheduler::Get().NewRecord();
    record->durationMicros = TweenScheduler::ToMicros(seconds);
    record->ease = Ease::Linear;
    record->onComplete = std::move(callback);
    return TweenScheduler::Get().Add(std::move(record));
}

TweenHandle TweenLocalPosition(Transform* transform, Vec3 endValue, float duration) {
    if (!transform) return {};
    // The lambdas hold a bare pointer. SetTarget is what protects them: the scheduler tests the
    // target before it reads or writes the value.
    return Tween::To<Vec3>([transform] { return transform->localPosition(); },
                           [transform](Vec3 v) { transform->SetLocalPosition(v); }, endValue, duration)
        .SetTarget(transform);
}

TweenHandle TweenPosition(Transform* transform, Vec3 endValue, float duration) {
    if (!transform) return {};
    return Tween::To<Vec3>([transform] { return transform->position(); },
                           [transform](Vec3 v) { transform->SetPosition(v); }, endValue, duration)
        .SetTarget(transform);
}

TweenHandle TweenLocalScale(Transform* transform, Vec3 endValue, float duration) {
    if (!transform) return {};
    return Tween::To<Vec3>([transform] { return transform->localScale(); },
                           [transform](Vec3 v) { transform->SetLocalScale(v); }, endValue, duration)
        .SetTarget(transform);
}

TweenHandle TweenLocalEuler(Transform* transform, Vec3 endValue, float duration) {
    if (!transform) return {};
    return Tween::To<Vec3>([transform] { return transform->localEulerAngles(); },
                           [transform](Vec3 v) { transform->SetLocalEulerAngles(v); }, endValue, duration)
        .SetTarget(transform);
}

}  // namespace engine

/*
 * Forwards each handle call to the scheduler's record, found anew every time through Live. Setters
 * only store options, which the scheduler reads when it next advances the tween, and they return
 * the handle even when nothing was stored. Kill and SetRealtime go through the scheduler because
 * they involve more than one field.
 */
#include "platform/tween/tween_handle.h"

#include <algorithm>
#include <limits>

#include "platform/tween/tween_record.h"
#include "platform/tween/tween_scheduler.h"

namespace engine {

// A finished record stays in the table until the sweep, so the dead flag is tested as well as the
// serial. After Finish has begun, even the tween's own callbacks get null here.
TweenRecord* TweenHandle::Live() const {
    if (serial_ == 0) return nullptr;
    TweenScheduler* scheduler = TweenScheduler::Find();
    if (!scheduler) return nullptr;
    TweenRecord* r = scheduler->Lookup(*this);
    return r && !r->dead ? r : nullptr;
}

void TweenHandle::Kill(bool complete) const {
    if (serial_ == 0) return;
    if (TweenScheduler* scheduler = TweenScheduler::Find()) scheduler->Kill(*this, complete);
}

bool TweenHandle::IsActive() const {
    const TweenRecord* r = Live();
    // The target may have died since the last update, before the scheduler could mark the record
    // dead.
    return r && !r->TargetGone();
}

bool TweenHandle::IsPlaying() const {
    const TweenRecord* r = Live();
    return r && !r->TargetGone() && !r->paused;
}

void TweenHandle::Pause() const {
    if (TweenRecord* r = Live()) r->paused = true;
}

void TweenHandle::Play() const {
    if (TweenRecord* r = Live()) r->paused = false;
}

float TweenHandle::Elapsed() const {
    const TweenRecord* r = Live();
    if (!r) return 0;
    // The record's elapsed time includes the delay: 2.5 s elapsed with a 1 s delay gives 1.5, and
    // 0 while the delay still runs.
    return static_cast<float>(std::max<int64_t>(0, r->elapsedMicros - r->delayMicros) * 1e-6);
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenRecord* r = Live();
    if (!r) return 0;
    const double cycle = static_cast<double>(r->durationMicros) * 1e-6;
    if (!includeLoops) return static_cast<float>(cycle);
    if (r->infinite()) return std::numeric_limits<float>::infinity();
    return static_cast<float>(cycle * std::max(1, r->loops));
}

TweenHandle& TweenHandle::SetEase(Ease ease, int flashes) {
    if (TweenRecord* r = Live()) {
        r->ease = ease;
        r->flashes = flashes;
        // A custom curve wins over the enum when the value is applied, so it has to be cleared for
        // this choice to count.
        r->customEase = nullptr;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(std::function<float(float)> curve) {
    // An empty function brings the enum ease back into use.
    if (TweenRecord* r = Live()) r->customEase = std::move(curve);
    return *this;
}

TweenHandle& TweenHandle::SetEase(const EaseCurve& curve) {
    // Captures a copy, so the caller's curve need not outlive the tween.
    if (TweenRecord* r = Live()) r->customEase = [curve](float t) { return curve.Evaluate(t); };
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenRecord* r = Live()) r->delayMicros = TweenScheduler::ToMicros(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Live()) {
        // A tween inside a sequence cannot loop for ever (the sequence would never end).
        r->loops = loops < 0 ? (r->parent ? 1 : -1) : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetRealtime(bool realtime) {
    // Switching clocks also needs a fresh clock reading, which the scheduler takes.
    if (TweenRecord* r = Live()) TweenScheduler::Get().SetRealtime(*r, realtime);
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (TweenRecord* r = Live()) r->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Component* target) {
    if (TweenRecord* r = Live()) {
        // Kept apart from the reference so that a tween without a target is not mistaken for one
        // whose target was destroyed.
        r->hasTarget = target != nullptr;
        r->target = target;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = Live()) r->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* r = Live()) r->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    if (TweenRecord* r = Live()) r->onKill = std::move(callback);
    return *this;
}

}  // namespace engine

/*
 * Builds a timeline by editing the sequence's record and handing child tweens to the scheduler's
 * Attach. The record's duration serves as the current end, where appends go, and lastInsertAt
 * remembers the start that Join reuses. On a handle that is no longer live the building calls
 * change nothing.
 */
#include "platform/tween/sequence.h"

#include <memory>

#include "platform/tween/tween_record.h"
#include "platform/tween/tween_scheduler.h"

namespace engine {

Sequence Sequence::Create() {
    auto record = TweenScheduler::Get().NewRecord();
    record->isSequence = true;
    record->ease = Ease::Linear;
    const TweenHandle h = TweenScheduler::Get().Add(std::move(record));
    Sequence s;
    static_cast<TweenHandle&>(s) = h;
    return s;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (TweenRecord* s = Live()) {
        // Read before Attach, which may lengthen the sequence: appending 0.5 s to a 1 s timeline
        // starts at 1,000,000 and ends at 1,500,000.
        const int64_t at = s->durationMicros;
        if (TweenScheduler::Get().Attach(*s, tween, at)) s->lastInsertAt = at;
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenRecord* s = Live()) {
        // Taken before the lengthening, so a following Join starts together with the wait.
        s->lastInsertAt = s->durationMicros;
        s->durationMicros += TweenScheduler::ToMicros(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenRecord* s = Live()) {
        auto record = TweenScheduler::Get().NewRecord();
        // The record has no value and no length, so it completes as soon as the timeline reaches
        // it.
        record->onComplete = std::move(callback);
        const int64_t at = s->durationMicros;
        TweenScheduler& scheduler = TweenScheduler::Get();
        if (scheduler.Attach(*s, scheduler.Add(std::move(record)), at)) s->lastInsertAt = at;
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    // Leaves lastInsertAt alone, so several joins in a row share one start.
    if (TweenRecord* s = Live()) TweenScheduler::Get().Attach(*s, tween, s->lastInsertAt);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    if (TweenRecord* s = Live()) {
        const int64_t at = TweenScheduler::ToMicros(atSeconds);
        if (TweenScheduler::Get().Attach(*s, tween, at)) s->lastInsertAt = at;
    }
    return *this;
}

}  // namespace engine

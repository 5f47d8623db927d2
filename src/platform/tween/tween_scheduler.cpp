/*
 * Owns all tween records and moves them once per update. OnAfterCoroutines advances each root by
 * its clock's delta, Play turns the elapsed time into a value or into child positions, and Finish
 * runs the ending callbacks. Ended records are only flagged dead during this; Sweep frees them
 * afterwards, so pointers held further up the call stack survive callbacks. A handle finds its
 * record by slot and serial, roots_ lists the slots driven directly, and blanked records return to
 * spare_ for reuse.
 */
#include "platform/tween/tween_scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/time.h"
#include "platform/tween/tween_record.h"

namespace engine {

namespace {

// Where a record stands inside its cycles.
struct CyclePoint {
    int64_t cycle = 0;     // cycle under way
    int64_t position = 0;  // microseconds into that cycle, 0..duration
    bool done = false;     // the last cycle is over
};

// `played`: microseconds after the delay, at least 0.
CyclePoint Locate(const TweenRecord& r, int64_t played) {
    const int64_t d = r.durationMicros;
    const int64_t loops = r.infinite() ? -1 : std::max(1, r.loops);
    // Without length there is nothing to divide by, so the record is done at once, in its last
    // cycle: 3 loops give cycle 2, endless loops give cycle 0.
    if (d <= 0) return {std::max<int64_t>(loops, 1) - 1, 0, true};
    // The very end belongs to the last cycle at full position, not to a next one at 0. Two 1 s
    // cycles played for 2 s give cycle 1 at 1,000,000.
    if (loops > 0 && played >= d * loops) return {loops - 1, d, true};
    // An inner boundary opens the next cycle: 1 s played of two 1 s cycles gives cycle 1 at 0.
    return {played / d, played % d, false};
}

int64_t CurrentClock(bool realtime) {
    return realtime ? Time::unscaledMicros() : Time::gameMicros();
}

}  // namespace

TweenScheduler::TweenScheduler() {
    slots_.reserve(kWarmRecords);
    freeSlots_.reserve(kWarmRecords);
    roots_.reserve(kWarmRecords);
    sweptScratch_.reserve(kWarmRecords);
    spare_.reserve(kWarmRecords);
    for (size_t i = 0; i < kWarmRecords; ++i)
        spare_.push_back(std::make_unique<TweenRecord>());
}

TweenScheduler::~TweenScheduler() = default;

TweenScheduler& TweenScheduler::Get() {
    return Engine::Current().GetService<TweenScheduler>();
}

// Unlike Get, this tests for an engine first, so handles can use it after shutdown.
TweenScheduler* TweenScheduler::Find() {
    return Engine::Exists() ? Engine::Current().FindService<TweenScheduler>() : nullptr;
}

int64_t TweenScheduler::ToMicros(float seconds) {
    // Negated so that NaN becomes 0 along with zero and negative times.
    if (!(seconds > 0)) return 0;
    return std::llround(static_cast<double>(seconds) * 1e6);
}

// The delay counts once, the duration once per cycle: 200,000 of delay and 3 cycles of 500,000
// make 1,700,000. For endless records the result is the largest int64_t, so nothing may be added
// to it.
int64_t TweenScheduler::TotalMicros(const TweenRecord& r) {
    if (r.infinite()) return std::numeric_limits<int64_t>::max();
    return r.delayMicros + r.durationMicros * std::max(1, r.loops);
}

std::unique_ptr<TweenRecord> TweenScheduler::NewRecord() {
    if (spare_.empty()) return std::make_unique<TweenRecord>();
    std::unique_ptr<TweenRecord> r = std::move(spare_.back());
    spare_.pop_back();
    return r;
}

TweenHandle TweenScheduler::Add(std::unique_ptr<TweenRecord> record) {
    // A fresh serial makes old handles to a reused slot fail in Lookup.
    record->serial = nextSerial_++;
    record->createdFrame = Time::frameCount();
    record->lastClock = CurrentClock(record->realtime);
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    record->slot = slot;
    // Copied first because the record pointer is empty after the move below.
    const uint64_t serial = record->serial;
    slots_[slot] = std::move(record);
    roots_.push_back(slot);
    return TweenHandle(slot, serial);
}

// May return a dead record that has not been swept yet; callers test the flag themselves.
TweenRecord* TweenScheduler::Lookup(const TweenHandle& handle) const {
    if (handle.serial_ == 0 || handle.slot_ >= slots_.size()) return nullptr;
    TweenRecord* r = slots_[handle.slot_].get();
    return r && r->serial == handle.serial_ ? r : nullptr;
}

void TweenScheduler::Kill(const TweenHandle& handle, bool complete) {
    TweenRecord* r = Lookup(handle);
    // The completing test stops a callback that kills the tween during CompleteNow from starting
    // the completion again.
    if (!r || r->dead || r->completing) return;
    // For a nested child the flag is enough: PlayChildren and Pose pass over dead records, and the
    // memory stays until the sequence itself is freed.
    if (r->parent || r->TargetGone()) {
        r->dead = true;
        return;
    }
    if (complete)
        CompleteNow(*r);
    else
        Finish(*r, false);
}

bool TweenScheduler::Attach(TweenRecord& sequence, const TweenHandle& child, int64_t startAt) {
    TweenRecord* c = Lookup(child);
    if (!c || c->dead || c->parent || c == &sequence) return false;
    // Refuses to put a sequence inside its own descendant; with B inside A, attaching A to B finds
    // A among B's parents. A loop of parents would make the recursion endless.
    for (const TweenRecord* p = sequence.parent; p; p = p->parent)
        if (p == c) return false;
    c->parent = &sequence;
    // Must precede TotalMicros below, whose endless result would overflow when startAt is added.
    if (c->infinite()) c->loops = 1;
    sequence.children.push_back({c, std::max<int64_t>(0, startAt), false});
    // Only ever lengthens: a child from 0.5 s to 1.5 s leaves a 3 s sequence at 3 s.
    sequence.durationMicros = std::max(sequence.durationMicros, startAt + TotalMicros(*c));
    return true;
}

void TweenScheduler::SetRealtime(TweenRecord& record, bool realtime) {
    record.realtime = realtime;
    // The two clocks have unrelated readings, so a delta across the switch would be meaningless.
    record.lastClock = CurrentClock(realtime);
}

size_t TweenScheduler::ActiveCount() const {
    size_t n = 0;
    for (uint32_t slot : roots_) {
        const TweenRecord* r = slots_[slot].get();
        // Until the next sweep roots_ may still list dead records and ones that have since joined
        // a sequence.
        if (r && !r->dead && !r->parent) ++n;
    }
    return n;
}

void TweenScheduler::OnAfterCoroutines() {
    // Records added by callbacks land past `count` and wait for the next frame.
    const size_t count = roots_.size();
    // Indexes afresh each time because a callback that adds a tween may reallocate both lists; the
    // records themselves do not move.
    for (size_t i = 0; i < count; ++i)
        if (TweenRecord* r = slots_[roots_[i]].get()) Advance(*r);
    Sweep();
}

void TweenScheduler::Advance(TweenRecord& r) {
    if (r.dead || r.parent) return;
    if (r.TargetGone()) {
        r.dead = true;
        return;
    }
    if (r.createdFrame == Time::frameCount()) return;
    const int64_t clock = CurrentClock(r.realtime);
    const int64_t delta = std::max<int64_t>(0, clock - r.lastClock);
    // Stored before the pause test, so time spent paused is dropped instead of arriving in one
    // leap on resume.
    r.lastClock = clock;
    // The first advance goes through even with no time passed, so a tween can start while its
    // clock stands still.
    if (r.paused || (delta == 0 && r.advanced)) return;
    r.advanced = true;
    r.elapsedMicros += delta;
    const bool done = Play(r, r.elapsedMicros);
    // Play may have run a callback that killed the record, and Finish must not run twice.
    if (done && !r.dead) Finish(r, true);
}

// Brings a record to `local` microseconds, delay included, and returns true once its last cycle is
// over. Advance, CompleteNow and PlayChildren share it; none of the ending callbacks of `r` itself
// run here, they are left to the caller.
bool TweenScheduler::Play(TweenRecord& r, int64_t local) {
    if (r.TargetGone()) {
        r.dead = true;
        return false;
    }
    if (local < r.delayMicros) return false;
    if (!r.started) {
        r.started = true;
        if (r.value) r.value->Start(r.relative);
        if (r.isSequence) {
            // Children may have changed their delay or loops since they were appended.
            for (const auto& c : r.children)
                r.durationMicros = std::max(r.durationMicros, c.startAt + TotalMicros(*c.record));
            r.cycle = 0;
        }
    }
    const CyclePoint at = Locate(r, local - r.delayMicros);
    if (r.isSequence) {
        // A long frame can cross cycle ends, and each crossed cycle is played out so its callbacks
        // are not lost. Going from 0.8 s to 1.3 s in a 1 s loop plays cycle 0 to 1 s, then cycle 1
        // to 0.3 s.
        while (r.cycle < at.cycle) {
            PlayChildren(r, r.durationMicros);
            if (r.dead) return false;
            ++r.cycle;
            for (auto& c : r.children)
                c.finished = false;
            // Yoyo goes on from where the children stand, so only the other loop types rewind
            // them.
            if (r.loopType != LoopType::Yoyo) PoseChildren(r, 0);
        }
        PlayChildren(r, at.position);
        if (r.dead) return false;
    } else {
        ApplyValue(r, at.cycle, at.position);
    }
    if (r.onUpdate) r.onUpdate();
    return at.done;
}

void TweenScheduler::PlayChildren(TweenRecord& s, int64_t position) {
    if (s.loopType == LoopType::Yoyo && s.cycle % 2 == 1) {
        // Backwards: children are only posed, their callbacks run on the way forward.
        PoseChildren(s, s.durationMicros - position);
        return;
    }
    // By index: callbacks may append to the sequence.
    for (size_t i = 0; i < s.children.size(); ++i) {
        TweenRecord* c = s.children[i].record;
        // A finished child is left alone, so it does not overwrite a later child that animates the
        // same property.
        if (s.children[i].finished || c->dead) continue;
        const int64_t local = position - s.children[i].startAt;
        if (local < 0) continue;
        const int64_t total = TotalMicros(*c);
        const bool done = local >= total;
        // Marked before it runs, so a callback that completes the sequence does not repeat it.
        if (done) s.children[i].finished = true;
        // Capped so that a child passed within one frame lands exactly on its end.
        Play(*c, std::min(local, total));
        if (s.dead) return;
        // Called here rather than through Finish, which would mark the child dead and keep it out
        // of the next cycle.
        if (done && !c->dead && c->onComplete) c->onComplete();
        if (s.dead) return;
    }
}

// Sets values for a given time without running update or completion callbacks. A child that has
// not started is skipped, since its start value has not been read.
void TweenScheduler::Pose(TweenRecord& r, int64_t local) {
    if (!r.started || r.dead || r.TargetGone()) return;
    const int64_t played = std::max<int64_t>(0, local - r.delayMicros);
    const CyclePoint at = Locate(r, played);
    if (!r.isSequence) {
        ApplyValue(r, at.cycle, at.position);
        return;
    }
    r.cycle = at.cycle;
    const bool backwards = r.loopType == LoopType::Yoyo && at.cycle % 2 == 1;
    // In a backward cycle the position is measured from the end: 0.3 s into a 1 s cycle poses the
    // children at 0.7 s.
    const int64_t position = backwards ? r.durationMicros - at.position : at.position;
    PoseChildren(r, position);
    // Rebuilds the flags so that playing forward from here resumes correctly. Without the played >
    // 0 test, a callback at time 0 would count as finished after a rewind and not run again.
    for (auto& c : r.children)
        c.finished = played > 0 && position - c.startAt >= TotalMicros(*c.record);
}

void TweenScheduler::PoseChildren(TweenRecord& s, int64_t position) {
    // Children not reached yet go back to their start, latest first; then the others, in order,
    // so that the child that owns `position` writes last.
    for (size_t i = s.children.size(); i-- > 0;)
        if (s.children[i].startAt > position) Pose(*s.children[i].record, 0);
    for (size_t i = 0; i < s.children.size(); ++i) {
        const auto& c = s.children[i];
        if (c.startAt <= position) Pose(*c.record, std::min(position - c.startAt, TotalMicros(*c.record)));
    }
}

void TweenScheduler::ApplyValue(TweenRecord& r, int64_t cycle, int64_t position) {
    if (!r.value) return;
    float t = r.durationMicros > 0
                  ? static_cast<float>(static_cast<double>(position) / static_cast<double>(r.durationMicros))
                  : 1.0f;
    // Time is reversed before easing, so the way back retraces the same curve: a quarter into an
    // odd cycle evaluates at 0.75.
    if (r.loopType == LoopType::Yoyo && cycle % 2 == 1) t = 1 - t;
    const float eased = r.customEase ? r.customEase(t) : EvaluateEase(r.ease, t, r.flashes);
    // Only Incremental passes the cycle number on; for the other loop types each cycle covers the
    // same range.
    r.value->Apply(eased, r.loopType == LoopType::Incremental ? cycle : 0);
}

void TweenScheduler::CompleteNow(TweenRecord& r) {
    r.completing = true;
    if (r.infinite()) {
        // Ends with the cycle under way.
        const int64_t played = std::max<int64_t>(0, r.elapsedMicros - r.delayMicros);
        // Counts the cycle under way as the last: 2.5 s played of 1 s cycles gives 3.
        const int64_t cycles = r.durationMicros > 0 ? played / r.durationMicros + 1 : 1;
        r.loops = static_cast<int>(std::min<int64_t>(cycles, std::numeric_limits<int>::max()));
    }
    // Loops are finite by now, so this is a real end time. It includes the delay, so Play also
    // starts a tween that was still waiting.
    r.elapsedMicros = TotalMicros(r);
    Play(r, r.elapsedMicros);
    if (!r.dead) Finish(r, true);
}

void TweenScheduler::Finish(TweenRecord& r, bool completed) {
    // Set first, so that a Kill from either callback returns at once and neither callback can run
    // twice.
    r.dead = true;
    if (completed && r.onComplete) r.onComplete();
    if (r.onKill) r.onKill();
}

void TweenScheduler::Sweep() {
    std::vector<TweenRecord*> dead;
    // Borrows the scratch buffer to avoid allocating on each sweep; the local vector stays intact
    // if freeing a record leads back into the scheduler.
    dead.swap(sweptScratch_);
    dead.clear();
    size_t kept = 0;
    for (size_t i = 0; i < roots_.size(); ++i) {
        TweenRecord* r = slots_[roots_[i]].get();
        if (!r || r->parent) continue;  // nested ones now belong to their sequence
        if (r->dead) {
            dead.push_back(r);
            continue;
        }
        // Survivors close up in place and keep their order, which is also the order in which they
        // advance.
        roots_[kept++] = roots_[i];
    }
    roots_.resize(kept);
    // Freed after the list is settled: destroying a callback may start or kill tweens.
    for (TweenRecord* r : dead)
        Free(r);
    dead.clear();
    if (dead.capacity() > sweptScratch_.capacity()) dead.swap(sweptScratch_);
}

// Frees the children first, nested sequences included, because Sweep drops them from roots_ and
// nothing else would release them.
void TweenScheduler::Free(TweenRecord* r) {
    for (const auto& c : r->children)
        Free(c.record);
    // Out of the table before it is destroyed: its callbacks' destructors may add tweens.
    const uint32_t slot = r->slot;
    std::unique_ptr<TweenRecord> doomed = std::move(slots_[slot]);
    freeSlots_.push_back(slot);
    // Blanked in place (keeping the children's room); only then is it offered for reuse, since
    // blanking runs the callbacks' destructors.
    std::vector<TweenRecord::Child> children = std::move(doomed->children);
    // Removes the entries, whose records were freed above, but keeps the capacity for the next
    // sequence.
    children.clear();
    *doomed = TweenRecord{};
    doomed->children = std::move(children);
    spare_.push_back(std::move(doomed));
}

}  // namespace engine

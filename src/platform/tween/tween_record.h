#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/tween_value.h"

namespace engine {

// Owns a record's value: either a heap one handed in from outside, or one built in the record's
// own storage (which a pooled record reuses, so a warm scheduler makes tweens without the heap).
struct TweenValueDeleter {
    bool inRecord = false;
    void operator()(TweenValue* v) const {
        if (inRecord)
            v->~TweenValue();
        else
            delete v;
    }
};
using TweenValuePtr = std::unique_ptr<TweenValue, TweenValueDeleter>;

// The scheduler's state for one tween, delayed call, callback or sequence. Owned by the
// TweenScheduler; everyone else reaches it through a TweenHandle. Times are integer
// microseconds so that frame counts are exact.
struct TweenRecord {
    struct Child {
        TweenRecord* record = nullptr;  // owned by the scheduler, freed with the sequence
        int64_t startAt = 0;            // microseconds from the sequence's start (after its delay)
        bool finished = false;          // reached its end in the current cycle
    };

    uint64_t serial = 0;  // unique per run of the process; what handles compare
    uint32_t slot = 0;    // index in the scheduler's table
    bool isSequence = false;
    TweenValuePtr value;  // null for delayed calls, callbacks and sequences

    // options
    int64_t delayMicros = 0;
    int64_t durationMicros = 0;  // one cycle
    int loops = 1;               // cycles; -1 for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    int flashes = kDefaultFlashes;
    std::function<float(float)> customEase;  // replaces `ease` when set
    bool relative = false;
    bool realtime = false;
    bool paused = false;
    bool hasTarget = false;
    WeakRef<Component> target;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;

    // progress
    int createdFrame = 0;           // frame on which it was made; it first advances on the next one
    int64_t lastClock = 0;          // reading of its clock (game or real) when last advanced
    int64_t elapsedMicros = 0;      // time played, delay included
    bool advanced = false;          // advanced at least once
    bool started = false;           // delay over, start value read
    bool completing = false;        // being brought to its end by Kill(true)
    bool dead = false;              // finished or killed; swept at the end of the scheduler's update
    TweenRecord* parent = nullptr;  // the sequence that drives it, if any

    // sequence
    std::vector<Child> children;
    int64_t lastInsertAt = 0;  // where Join places the next child
    int64_t cycle = 0;         // cycle being played

    // Room for the built-in typed values (TypedTweenValue of any Tweenable type).
    static constexpr size_t kValueBytes = 128;
    alignas(std::max_align_t) std::byte valueStorage[kValueBytes];

    // Builds a V in `valueStorage` as the record's value (replacing any value it had).
    template <class V, class... Args>
    void EmplaceValue(Args&&... args) {
        static_assert(sizeof(V) <= kValueBytes && alignof(V) <= alignof(std::max_align_t));
        value.reset();
        value = TweenValuePtr(new (valueStorage) V(std::forward<Args>(args)...), TweenValueDeleter{true});
    }

    bool TargetGone() const { return hasTarget && !target.Get(); }
    bool infinite() const { return loops < 0; }
};

}  // namespace engine

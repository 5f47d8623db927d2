#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/tween/tween_handle.h"

namespace engine {

struct TweenRecord;

// Advances every tween of the running engine once a frame, after the coroutines: game-time
// tweens by the scaled clock (frozen at time scale 0), real-time ones by the real clock. Time
// is counted in integer microseconds, so a 0.5 s tween at 60 frames a second ends on the
// 30th frame after the one that made it. A tween made during a frame first advances on the
// next one. Callbacks may kill tweens or start new ones: records are only marked dead during
// the update and swept after it.
class TweenScheduler final : public EngineService {
  public:
    // Takes room for a busy level's tweens up front (kWarmRecords spare records).
    TweenScheduler();
    ~TweenScheduler() override;
    TweenScheduler(const TweenScheduler&) = delete;
    TweenScheduler& operator=(const TweenScheduler&) = delete;

    // The running engine's scheduler, made on first use.
    static TweenScheduler& Get();
    // The running engine's scheduler, or null when there is no engine or no tween yet.
    static TweenScheduler* Find();
    // Seconds to whole microseconds; negative or NaN gives 0.
    static int64_t ToMicros(float seconds);
    // Delay plus every cycle, in microseconds (the maximum for a tween that loops for ever).
    static int64_t TotalMicros(const TweenRecord& r);

    // A blank record to fill and hand to Add: a spare one when a finished tween left one.
    std::unique_ptr<TweenRecord> NewRecord();
    // Takes a new record (tween, delayed call, callback or sequence) and returns its handle.
    TweenHandle Add(std::unique_ptr<TweenRecord> record);
    // The record behind a handle (a dead one until it is swept), or null.
    TweenRecord* Lookup(const TweenHandle& handle) const;
    // See TweenHandle::Kill. A tween inside a sequence is only dropped from it.
    void Kill(const TweenHandle& handle, bool complete);
    // Moves `child` into `sequence`, to start `startAt` microseconds after the sequence's
    // start. Refused (false) for a dead or already nested tween, or one that holds `sequence`.
    bool Attach(TweenRecord& sequence, const TweenHandle& child, int64_t startAt);
    // Switches the clock a record runs on from now on.
    void SetRealtime(TweenRecord& record, bool realtime);
    // Top-level tweens and sequences not yet finished.
    size_t ActiveCount() const;

    void OnAfterCoroutines() override;

  private:
    void Advance(TweenRecord& r);
    // Brings a record to `local` microseconds after its creation (delay included), running
    // OnUpdate and the callbacks of sequence children; true once its last cycle is over.
    bool Play(TweenRecord& r, int64_t local);
    void PlayChildren(TweenRecord& sequence, int64_t position);
    // Sets the values a record shows at `local` without running any callback.
    void Pose(TweenRecord& r, int64_t local);
    void PoseChildren(TweenRecord& sequence, int64_t position);
    void ApplyValue(TweenRecord& r, int64_t cycle, int64_t position);
    void CompleteNow(TweenRecord& r);
    void Finish(TweenRecord& r, bool completed);
    void Sweep();
    void Free(TweenRecord* r);

    static constexpr size_t kWarmRecords = 64;

    std::vector<std::unique_ptr<TweenRecord>> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> roots_;  // slots of records not inside a sequence, in creation order
    std::vector<std::unique_ptr<TweenRecord>> spare_;  // finished records, blank, for NewRecord
    std::vector<TweenRecord*> sweptScratch_;           // Sweep's list of dead records, reused
    static inline uint64_t nextSerial_ = 1;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/ease.h"
#include "platform/tween/ease_curve.h"
#include "platform/tween/loop_type.h"

namespace engine {

class Component;
struct TweenRecord;

// A cheap weak handle to a tween, delayed call or sequence. Every call is safe on an empty
// handle, after the tween ended, after its target died and after the engine is gone: it then
// does nothing (queries answer "not active"). Options chain: h.SetEase(...).SetDelay(...).
class TweenHandle {
  public:
    TweenHandle() = default;

    // Stops the tween. With `complete`, it first jumps to its end value (the end of the cycle
    // under way when it loops for ever) and runs OnComplete; without, the value stays where it
    // is and OnComplete does not run. OnKill runs in both cases.
    void Kill(bool complete = false) const;
    // Same as Kill(true).
    void Complete() const { Kill(true); }
    // True until the tween finishes, is killed or its target is destroyed.
    bool IsActive() const;
    // Active and not paused (also while its delay runs).
    bool IsPlaying() const;
    // Stops and resumes the clock of the tween; paused time does not count.
    void Pause() const;
    void Play() const;
    // Seconds played after the delay, all cycles included.
    float Elapsed() const;
    // Seconds of one cycle, or of all of them (infinity when it loops for ever); no delay.
    float Duration(bool includeLoops = true) const;

    // Easing of the value (ignored by sequences and delayed calls). `flashes` counts the runs
    // of the flash eases. Tweens ease with OutQuad unless told otherwise.
    TweenHandle& SetEase(Ease ease, int flashes = kDefaultFlashes);
    // A custom curve from time fraction (0..1) to value fraction.
    TweenHandle& SetEase(std::function<float(float)> curve);
    TweenHandle& SetEase(const EaseCurve& curve);
    // Seconds to wait before the start value is read and the tween begins; counted once.
    TweenHandle& SetDelay(float seconds);
    // Number of cycles (-1 or any negative: for ever; 0 counts as 1).
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time ignores the time scale (runs while the game is paused); default is game time.
    TweenHandle& SetRealtime(bool realtime = true);
    // The end value is an offset from the start value read when the tween starts.
    TweenHandle& SetRelative(bool relative = true);
    // The tween dies silently (no callbacks) once this component is destroyed. May be null.
    TweenHandle& SetTarget(Component* target);
    // Runs once when the tween reaches its end or is killed with completion.
    TweenHandle& OnComplete(std::function<void()> callback);
    // Runs after every value update, the last one included.
    TweenHandle& OnUpdate(std::function<void()> callback);
    // Runs once when the tween ends for any reason but the death of its target.
    TweenHandle& OnKill(std::function<void()> callback);

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle&) const = default;

  protected:
    TweenHandle(uint32_t slot, uint64_t serial) : slot_(slot), serial_(serial) {}
    // The live record behind this handle, or null.
    TweenRecord* Live() const;

  private:
    friend class TweenScheduler;
    uint32_t slot_ = 0;
    uint64_t serial_ = 0;  // 0: empty handle
};

}  // namespace engine

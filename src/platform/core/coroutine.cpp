/*
 * Supplies memory for coroutine frames and turns a co_await on a wait object into a record the
 * scheduler can test. Frames are recycled through static free lists, one per size class. Each
 * await_suspend here only stores a CoroutineWait in the promise; the scheduler reads it on later
 * frames and decides when to resume.
 */
#include "platform/core/coroutine.h"

#include <array>
#include <cmath>
#include <new>

#include "platform/core/time.h"

namespace engine {

namespace detail {
namespace {

constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 64;  // up to 4 KiB

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;  // the sanitizer sees each frame's own life
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif
#else
constexpr bool kPoolFrames = true;
#endif

struct FreeFrame {
    FreeFrame* next;
};

std::array<FreeFrame*, kFrameClasses>& FreeLists() {
    static std::array<FreeFrame*, kFrameClasses> lists{};
    return lists;
}

// Size class of a frame, or kFrameClasses for one too large to pool.
std::size_t ClassOf(std::size_t size) {
    // Rounds up to whole steps: 200 bytes need 4 steps, so class 3; 4096 give class 63, and 4097
    // is too large. Size 0 shares class 0.
    const std::size_t c = (size + kFrameStep - 1) / kFrameStep;
    return c == 0 ? 0 : (c <= kFrameClasses ? c - 1 : kFrameClasses);
}

}  // namespace

void* AllocateCoroutineFrame(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!kPoolFrames || c == kFrameClasses) return ::operator new(size);
    FreeFrame*& head = FreeLists()[c];
    if (FreeFrame* f = head) {
        head = f->next;
        return f;
    }
    // Takes the full size of the class, since a later and larger frame of the same class may reuse
    // the block.
    return ::operator new((c + 1) * kFrameStep);
}

void FreeCoroutineFrame(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t c = ClassOf(size);
    if (!kPoolFrames || c == kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    // Kept for the next routine of this class (never given back: bounded by the most alive at once).
    auto* f = static_cast<FreeFrame*>(frame);
    // The link is written into the dead frame itself. The size must be the one given at
    // allocation, or the block lands in the wrong class.
    f->next = FreeLists()[c];
    FreeLists()[c] = f;
}

}  // namespace detail

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w;
    w.kind = CoroutineWait::Kind::GameTime;
    // Widened to double first: a float holds whole microseconds exactly only up to 2^24, about
    // 16.8 seconds. 0.5 seconds gives now + 500000.
    w.deadlineMicros = Time::gameMicros() + std::llround(static_cast<double>(seconds) * 1e6);
    h.promise().wait = std::move(w);
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w;
    w.kind = CoroutineWait::Kind::RealTime;
    w.deadlineMicros = Time::unscaledMicros() + std::llround(static_cast<double>(seconds) * 1e6);
    h.promise().wait = std::move(w);
}

void WaitUntil::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w;
    w.kind = CoroutineWait::Kind::Until;
    w.predicate = predicate;
    h.promise().wait = std::move(w);
}

void WaitForCoroutine::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w;
    w.kind = CoroutineWait::Kind::Child;
    // Id 0 or an ended routine counts as not running, so the wait is over at the next check.
    w.childId = child.id;
    h.promise().wait = std::move(w);
}

}  // namespace engine

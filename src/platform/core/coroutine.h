#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for before the scheduler resumes it.
struct CoroutineWait {
    enum class Kind { NextFrame, GameTime, RealTime, Until, Child };
    Kind kind = Kind::NextFrame;
    int64_t deadlineMicros = 0;       // GameTime / RealTime
    std::function<bool()> predicate;  // Until
    uint64_t childId = 0;             // Child: the id of a routine that must finish first
};

namespace detail {
// Coroutine frames come from free lists by size class (64-byte steps up to 4 KiB; larger ones
// from the heap), so routines started during play reuse the frames of those that ended.
// Main thread only, like the scheduler.
void* AllocateCoroutineFrame(std::size_t size);
void FreeCoroutineFrame(void* frame, std::size_t size) noexcept;
}  // namespace detail

// A frame-stepped routine: a C++20 coroutine run by the engine's scheduler. Start one with
// Component::StartCoroutine(Member(args)). Take arguments by value; never a capturing lambda.
class Coroutine {
  public:
    struct promise_type {
        CoroutineWait wait;
        std::exception_ptr error;
        static void* operator new(std::size_t size) { return detail::AllocateCoroutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            detail::FreeCoroutineFrame(frame, size);
        }
        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }
    // Gives up ownership of the frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

// A handle to a running routine; safe to keep after the routine ended.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

// Awaiters. Each has a user-declared constructor: g++ 12 destroys aggregate awaiter temporaries
// twice inside co_await.
namespace detail {
template <class Derived>
struct AwaiterBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume on the next frame.
struct NextFrame : detail::AwaiterBase<NextFrame> {
    NextFrame() {}
    void await_suspend(Coroutine::Handle h) const { h.promise().wait = CoroutineWait{}; }
};

// Resume once this many seconds of game time passed (frozen while the time scale is 0).
struct WaitForSeconds : detail::AwaiterBase<WaitForSeconds> {
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Coroutine::Handle h) const;
    float seconds;
};

// Resume once this many seconds of real time passed.
struct WaitForSecondsRealtime : detail::AwaiterBase<WaitForSecondsRealtime> {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Coroutine::Handle h) const;
    float seconds;
};

// Resume on the first frame on which the predicate holds (checked once per frame).
struct WaitUntil : detail::AwaiterBase<WaitUntil> {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Coroutine::Handle h) const;
    std::function<bool()> predicate;
};

// Resume once another routine (started with StartCoroutine) has finished.
struct WaitForCoroutine : detail::AwaiterBase<WaitForCoroutine> {
    explicit WaitForCoroutine(CoroutineHandle c) : child(c) {}
    void await_suspend(Coroutine::Handle h) const;
    CoroutineHandle child;
};

}  // namespace engine

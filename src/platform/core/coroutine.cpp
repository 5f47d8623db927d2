#include "platform/core/coroutine.h"

#include <cmath>

#include "platform/core/time.h"

namespace engine {

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w;
    w.kind = CoroutineWait::Kind::GameTime;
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
    w.childId = child.id;
    h.promise().wait = std::move(w);
}

}  // namespace engine

/*
 * Keeps the started coroutines in one list, owns their frames and steps them. Start runs a new
 * routine to its first wait; ResumeAll later tests the stored waits and hands the ready routines
 * to ResumeOne. Stopping or ending a routine first sets its finished flag, and EraseFinished frees
 * the frame once no routine is running and no pass is under way, which keeps list indexes and
 * running frames valid.
 */
#include "platform/core/coroutine_scheduler.h"

#include <exception>
#include <string>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {

CoroutineScheduler::~CoroutineScheduler() {
    Clear();
}

// Touches no owner, so it can run after the components are gone. Destroying a suspended frame runs
// the destructors of its locals, not the rest of its body.
void CoroutineScheduler::Clear() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
}

CoroutineHandle CoroutineScheduler::Start(Component* owner, Coroutine routine) {
    Coroutine::Handle h = routine.Release();
    if (!h) return {};
    const uint64_t id = nextId_++;
    routines_.push_back(Routine{id, owner, owner->registrySlot(), owner->registryGeneration(), h});
    ++owner->coroutineCount_;
    // Runs at once up to its first wait.
    ResumeOne(routines_.size() - 1);
    EraseFinished();
    // The routine may have ended already if it never waited; IsRunning is then false for this id.
    return {id};
}

void CoroutineScheduler::ResumeOne(size_t index) {
    // The list may grow while the routine runs: keep the id and handle, not a reference.
    const uint64_t id = routines_[index].id;
    Coroutine::Handle h = routines_[index].handle;
    routines_[index].lastRunFrame = Time::frameCount();
    // Drops the old wait with its predicate; a routine that suspends without setting a new one
    // resumes on the next frame.
    h.promise().wait = CoroutineWait{};
    ++runningDepth_;
    h.resume();
    --runningDepth_;
    if (!h.done()) return;
    for (auto& r : routines_)
        if (r.id == id) r.finished = true;
    if (auto err = h.promise().error) {
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& ex) {
            Log::Error(std::string("[Coroutine] stopped by an error: ") + ex.what());
        } catch (...) {
            Log::Error("[Coroutine] stopped by an error");
        }
    }
}

void CoroutineScheduler::ResumeAll() {
    resuming_ = true;
    const int frame = Time::frameCount();
    // Routines that started or waited during this frame first resume on the next one.
    for (size_t i = 0; i < routines_.size(); ++i) {
        Routine& r = routines_[i];
        if (r.finished || r.lastRunFrame >= frame) continue;
        // Liveness is tested first, since the owner pointer must not be followed once the
        // component is gone. An inactive object ends the routine for good; it does not pause it.
        if (!Object::IsAlive(r.ownerSlot, r.ownerGeneration) || r.owner->destroyed_ ||
            !r.owner->gameObject()->activeInHierarchy()) {
            r.finished = true;
            continue;
        }
        const CoroutineWait& w = r.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case CoroutineWait::Kind::NextFrame:
                ready = true;
                break;
            case CoroutineWait::Kind::GameTime:
                ready = Time::gameMicros() >= w.deadlineMicros;
                break;
            case CoroutineWait::Kind::RealTime:
                ready = Time::unscaledMicros() >= w.deadlineMicros;
                break;
            case CoroutineWait::Kind::Until:
                ready = !w.predicate || w.predicate();
                break;
            case CoroutineWait::Kind::Child:
                // A child earlier in the list that ends in this pass frees its waiter in the same
                // frame, a later one in the next.
                ready = !IsRunning(w.childId);
                break;
        }
        if (ready) ResumeOne(i);
    }
    resuming_ = false;
    EraseFinished();
}

bool CoroutineScheduler::IsRunning(uint64_t id) const {
    for (const auto& r : routines_)
        if (r.id == id) return !r.finished;
    return false;
}

void CoroutineScheduler::Stop(uint64_t id) {
    for (auto& r : routines_)
        if (r.id == id) r.finished = true;
    EraseFinished();
}

void CoroutineScheduler::StopAllOf(Component* owner) {
    for (auto& r : routines_)
        if (r.owner == owner && r.ownerSlot == owner->registrySlot()) r.finished = true;
    EraseFinished();
}

void CoroutineScheduler::EraseFinished() {
    // A routine may stop itself: it is marked, runs on to its next wait, and its frame is
    // destroyed only after control has left it.
    if (resuming_ || runningDepth_ > 0) return;
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (it->finished) {
            if (Object::IsAlive(it->ownerSlot, it->ownerGeneration)) --it->owner->coroutineCount_;
            it->handle.destroy();
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine

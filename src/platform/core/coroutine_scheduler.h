#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/coroutine.h"

namespace engine {

class Component;

// Runs the frame-stepped routines of components: each resumes at most once a frame, after
// Update, when its wait is over, and stops with its owner (deactivated or destroyed).
class CoroutineScheduler {
  public:
    CoroutineScheduler() = default;
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // Takes the routine and runs it at once up to its first wait.
    CoroutineHandle Start(Component* owner, Coroutine routine);
    void Stop(uint64_t id);
    void StopAllOf(Component* owner);
    // Resumes every routine whose wait is over (the coroutine phase of a frame).
    void ResumeAll();
    bool IsRunning(uint64_t id) const;
    // Frees every routine frame without resuming it (engine teardown).
    void Clear();

  private:
    struct Routine {
        uint64_t id;
        Component* owner;
        uint32_t ownerSlot, ownerGeneration;
        Coroutine::Handle handle;
        bool finished = false;
        int lastRunFrame = -2;  // frame of the last resume; resumes at most once a frame
    };
    void ResumeOne(size_t index);
    void EraseFinished();

    std::vector<Routine> routines_;
    bool resuming_ = false;
    int runningDepth_ = 0;
    uint64_t nextId_ = 1;
};

}  // namespace engine

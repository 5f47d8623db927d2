#pragma once

#include <deque>
#include <functional>

#include "platform/skeleton/animation.h"
#include "platform/skeleton/event.h"

namespace engine {

class AnimationState;

// One animation playing on one track of an AnimationState. Owned by the state; valid while it
// plays, and until the end of the state's next Update after it was replaced or cleared (then the
// state reuses it for a later animation).
class TrackEntry {
  public:
    using CompleteListener = std::function<void(TrackEntry&)>;
    using EventListener = std::function<void(TrackEntry&, const Event&)>;

    TrackEntry(const Animation& animation, int trackIndex, bool looping)
        : loop(looping), animation_(&animation), trackIndex_(trackIndex) {}

    const Animation& animation() const { return *animation_; }
    int trackIndex() const { return trackIndex_; }

    // Replays from the start after each end (and completes at each end).
    bool loop;
    // Speed of this entry on top of the state's (0 holds it).
    float timeScale = 1;

    // Seconds played since the entry started (keeps growing past the end and across loops).
    double trackTime() const { return trackTime_; }
    // Where in the animation the entry is: wrapped for a loop, held at the end otherwise.
    float animationTime() const;
    // Ends reached so far (each loop counts).
    int completeCount() const { return completeCount_; }

    // Called at each end of the animation (every loop of a looping entry); never once the entry
    // has been replaced.
    void AddCompleteListener(CompleteListener listener) {
        completeListeners_.push_back({std::move(listener), {}});
    }
    // The same for a callback that needs no entry: stored as it is, without a wrapper around it.
    void AddCompleteCallback(std::function<void()> callback) {
        completeListeners_.push_back({{}, std::move(callback)});
    }
    // Called for each keyed event the entry's time passes.
    void AddEventListener(EventListener listener) { eventListeners_.push_back(std::move(listener)); }

  private:
    friend class AnimationState;
    struct Completion {
        CompleteListener withEntry;
        std::function<void()> plain;
    };
    // Makes a retired entry new for another animation, keeping its lists' storage.
    void Reuse(const Animation& animation, int trackIndex, bool looping);

    const Animation* animation_;
    int trackIndex_;
    double trackTime_ = 0;
    int completeCount_ = 0;
    bool current_ = true;  // false once replaced or cleared
    // Deques: a listener may add another to its own entry while it runs, which leaves the running
    // one in place; an entry's listeners are only dropped when it is reused.
    std::deque<Completion> completeListeners_;
    std::deque<EventListener> eventListeners_;
};

}  // namespace engine

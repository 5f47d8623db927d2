#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/track_entry.h"

namespace engine {

class Skeleton;

// Plays animations of one skeleton data on numbered tracks; a higher track's keys override a
// lower one's. Time passes by Update (seconds times `timeScale`); each keyed event fires once as
// the time passes it and each end of an entry completes it, in time order, also when one step
// jumps over several. Listeners may start or clear animations from inside a notification.
class AnimationState {
  public:
    using ListenerId = int;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *data_; }

    // Starts the named animation from its start on a track, replacing what played there (which
    // then never completes). Null, with a warning, and the track unchanged, for an unknown name.
    TrackEntry* SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    TrackEntry* SetAnimation(int trackIndex, const Animation& animation, bool loop);
    // The entry playing on a track, or null.
    TrackEntry* GetCurrent(int trackIndex) const;
    // Stops a track (its entry never completes).
    void ClearTrack(int trackIndex);
    void ClearTracks();

    // Advances every track by `deltaSeconds * timeScale` and sends the events and completions
    // the time passed. Negative steps count as zero.
    void Update(float deltaSeconds);
    // Poses the skeleton: bones from their setup pose, then each track's animation in track order.
    void Apply(Skeleton& skeleton) const;

    // Listeners of every entry on every track, called after the entry's own listeners.
    ListenerId AddCompleteListener(TrackEntry::CompleteListener listener);
    ListenerId AddEventListener(TrackEntry::EventListener listener);
    // Removes a state listener; unknown ids are ignored. Safe inside a notification.
    void RemoveListener(ListenerId id);

    // Speed of the whole state (0 freezes it).
    float timeScale = 1;

  private:
    struct Occurrence;
    void Collect(const TrackEntry& entry, double from, double to, std::vector<Occurrence>& out) const;
    void Dispatch(TrackEntry& entry, const Occurrence& o);
    void Retire(int trackIndex);

    struct Listener {
        ListenerId id;
        TrackEntry::CompleteListener complete;
        TrackEntry::EventListener event;
    };

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<TrackEntry>> tracks_;
    // Replaced entries, kept until no notification can still be using them.
    std::vector<std::unique_ptr<TrackEntry>> retired_;
    std::vector<std::shared_ptr<const Listener>> listeners_;
    // The listeners a notification calls, as they were when it began; used as a stack (a listener
    // may cause notifications of its own), kept between frames.
    std::vector<std::shared_ptr<const Listener>> calling_;
    // Retired entries no one may use any more, reused by SetAnimation.
    std::vector<std::unique_ptr<TrackEntry>> spare_;
    ListenerId nextListener_ = 1;
    int updateDepth_ = 0;
    // Scratch of the outermost Update, kept so that a frame allocates nothing.
    std::vector<TrackEntry*> playing_;
    std::vector<Occurrence> happened_;
};

}  // namespace engine

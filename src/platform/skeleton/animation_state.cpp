#include "platform/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/skeleton/skeleton.h"

namespace engine {

// Something that happens to an entry during a step: an event or the end of a loop. `loop` is the
// pass through the animation it belongs to and `time` its place in that pass, so sorting gives
// time order, an end coming after the events keyed at its very moment.
struct AnimationState::Occurrence {
    int64_t loop;
    float time;
    const Event* event;  // null for a completion

    bool operator<(const Occurrence& o) const {
        if (loop != o.loop) return loop < o.loop;
        if (time != o.time) return time < o.time;
        return event && !o.event;
    }
};

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : SkeletonData::Empty()) {}

AnimationState::~AnimationState() = default;

TrackEntry* AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    const Animation* animation = data_->FindAnimation(animationName);
    if (!animation) {
        Log::Warning("[Skeleton] No animation " + std::string(animationName) + " in skeleton " + data_->name);
        return nullptr;
    }
    return SetAnimation(trackIndex, *animation, loop);
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, const Animation& animation, bool loop) {
    if (trackIndex < 0) trackIndex = 0;
    if (static_cast<size_t>(trackIndex) >= tracks_.size())
        tracks_.resize(static_cast<size_t>(trackIndex) + 1);
    Retire(trackIndex);
    if (spare_.empty()) {
        tracks_[trackIndex] = std::make_unique<TrackEntry>(animation, trackIndex, loop);
    } else {
        tracks_[trackIndex] = std::move(spare_.back());
        spare_.pop_back();
        tracks_[trackIndex]->Reuse(animation, trackIndex, loop);
    }
    return tracks_[trackIndex].get();
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[trackIndex].get();
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
    Retire(trackIndex);
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i)
        Retire(static_cast<int>(i));
}

void AnimationState::Retire(int trackIndex) {
    auto& slot = tracks_[trackIndex];
    if (!slot) return;
    slot->current_ = false;
    retired_.push_back(std::move(slot));
}

void AnimationState::Collect(const TrackEntry& entry, double from, double to,
                             std::vector<Occurrence>& out) const {
    const Animation& anim = *entry.animation_;
    const double d = anim.duration;
    if (d <= 0) {
        // An empty animation ends at once: events and an end on the first step, then a looping one
        // ends once per step (never endlessly within one).
        if (from == 0)
            for (const Event& e : anim.events)
                out.push_back({0, 0, &e});
        if (from == 0 || entry.loop) out.push_back({0, 0, nullptr});
        return;
    }
    if (!entry.loop) {
        for (const Event& e : anim.events)
            if (from <= e.time && e.time < to) out.push_back({0, e.time, &e});
        if (from < d && d <= to) out.push_back({0, anim.duration, nullptr});
        return;
    }
    // Event of pass k at k*d + time fires when from <= that < to; the end of pass k at (k+1)*d
    // when from < that <= to. Adjacent steps' windows tile the time line: each fires once.
    for (const Event& e : anim.events) {
        int64_t k = std::max<int64_t>(0, static_cast<int64_t>(std::floor((from - e.time) / d)));
        while (k * d + e.time < from)
            ++k;
        for (; k * d + e.time < to; ++k)
            out.push_back({k, e.time, &e});
    }
    int64_t k = std::max<int64_t>(1, static_cast<int64_t>(std::floor(from / d)));
    while (k * d <= from)
        ++k;
    for (; k * d <= to; ++k)
        out.push_back({k - 1, anim.duration, nullptr});
}

void AnimationState::Dispatch(TrackEntry& entry, const Occurrence& o) {
    // The entry's own listeners hear it, those it had when the notification began, then the
    // state's that were there once those had run and still are (a listener may replace the entry,
    // or add or remove listeners). The entry outlives this call: entries are reused only at the
    // start of an outermost Update. The state's list called is taken first, kept alive by its
    // shared pointers, in scratch used as a stack.
    if (o.event) {
        const size_t count = entry.eventListeners_.size();
        for (size_t i = 0; i < count; ++i)
            entry.eventListeners_[i](entry, *o.event);
    } else {
        ++entry.completeCount_;
        const size_t count = entry.completeListeners_.size();
        for (size_t i = 0; i < count; ++i) {
            const TrackEntry::Completion& c = entry.completeListeners_[i];
            if (c.withEntry)
                c.withEntry(entry);
            else if (c.plain)
                c.plain();
        }
    }
    const size_t begin = calling_.size();
    calling_.insert(calling_.end(), listeners_.begin(), listeners_.end());
    const size_t end = calling_.size();
    for (size_t i = begin; i < end; ++i) {
        const std::shared_ptr<const Listener> l = calling_[i];
        const bool present =
            std::any_of(listeners_.begin(), listeners_.end(),
                        [&](const std::shared_ptr<const Listener>& x) { return x->id == l->id; });
        if (!present) continue;
        if (o.event && l->event) l->event(entry, *o.event);
        if (!o.event && l->complete) l->complete(entry);
    }
    calling_.resize(begin);
}

void AnimationState::Update(float deltaSeconds) {
    if (updateDepth_ == 0) {
        for (auto& entry : retired_)
            spare_.push_back(std::move(entry));
        retired_.clear();
    }
    ++updateDepth_;
    const double step = std::max(0.0, static_cast<double>(deltaSeconds) * timeScale);
    // Only the entries playing when the step began advance; one started by a listener waits for
    // the next step, from its start.
    // The outermost update keeps its lists between frames; a nested one (from a listener) has its own.
    std::vector<TrackEntry*> nestedPlaying;
    std::vector<Occurrence> nestedHappened;
    std::vector<TrackEntry*>& playing = updateDepth_ == 1 ? playing_ : nestedPlaying;
    std::vector<Occurrence>& happened = updateDepth_ == 1 ? happened_ : nestedHappened;
    playing.clear();
    for (auto& t : tracks_)
        if (t) playing.push_back(t.get());
    for (TrackEntry* entry : playing) {
        if (!entry->current_) continue;
        const double from = entry->trackTime_;
        const double to = from + step * std::max(0.0f, entry->timeScale);
        entry->trackTime_ = to;
        if (to == from) continue;
        happened.clear();
        Collect(*entry, from, to, happened);
        std::sort(happened.begin(), happened.end());
        for (const Occurrence& o : happened) {
            if (!entry->current_) break;  // replaced by a listener: the rest never happens
            Dispatch(*entry, o);
        }
    }
    --updateDepth_;
}

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetBonesToSetupPose();
    for (const auto& t : tracks_)
        if (t) t->animation_->Apply(skeleton, t->animationTime());
}

AnimationState::ListenerId AnimationState::AddCompleteListener(TrackEntry::CompleteListener listener) {
    listeners_.push_back(
        std::make_shared<const Listener>(Listener{nextListener_, std::move(listener), nullptr}));
    return nextListener_++;
}

AnimationState::ListenerId AnimationState::AddEventListener(TrackEntry::EventListener listener) {
    listeners_.push_back(
        std::make_shared<const Listener>(Listener{nextListener_, nullptr, std::move(listener)}));
    return nextListener_++;
}

void AnimationState::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const std::shared_ptr<const Listener>& l) { return l->id == id; });
}

}  // namespace engine

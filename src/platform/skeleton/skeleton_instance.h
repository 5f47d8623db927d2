#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"

namespace engine {

// A skeleton with its animation state, as the world and interface skeleton components both hold
// one: loading by name, the template's first skin and animation, and stepping the pose.
class SkeletonInstance {
  public:
    SkeletonInstance();

    // Loads assets/skeletons/<name>.json (shared) and starts fresh on it. False (logged) when the
    // file is missing or malformed; the instance then holds an empty skeleton.
    bool Initialize(std::string_view dataName);
    // Starts fresh on given data (null: empty).
    void Initialize(std::shared_ptr<const SkeletonData> data);
    bool valid() const { return skeleton_->bones().size() > 0; }

    // Never null; an empty skeleton and state until initialised.
    Skeleton& skeleton() { return *skeleton_; }
    const Skeleton& skeleton() const { return *skeleton_; }
    AnimationState& state() { return *state_; }

    // Advances the state by `seconds` and poses the skeleton.
    void Advance(float seconds);
    // What a component does when it wakes: loads `dataName` unless already loaded, wears `skin`,
    // resets the slots and starts `animation` on track 0 (empty names are skipped), then poses.
    void WakeUp(const std::string& dataName, const std::string& skin, const std::string& animation,
                bool loop);

  private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
};

}  // namespace engine

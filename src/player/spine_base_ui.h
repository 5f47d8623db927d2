#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"

namespace engine {
class SkeletonGraphic;
}

namespace game {

// Drives a skeleton drawn inside the interface (menu heroes, statues, the wheel). One stored
// callback runs at every completion of any animation of the skeleton, until the next SetAnim
// replaces it.
class SpineBaseUI : public engine::Component {
  public:
    using Callback = std::function<void()>;

    // The interface skeleton; may be null.
    engine::SkeletonGraphic* animmation = nullptr;
    // Runs at each completion of any entry (every loop too); may be empty.
    Callback evtComplate;

    // The skeleton component (may be null).
    engine::SkeletonGraphic* Anim() const { return animmation; }

    // Starts the animation on the track and stores `callBack` as the completion callback
    // (replacing the previous one); without a skeleton, runs `callBack` at once instead.
    void SetAnim(int trackIndex, const std::string& animationName, bool loop, Callback callBack = nullptr);

    // Creation hook: listens to every completion of the skeleton's animations.
    void Awake() override;
    void OnDestroy() override;

  private:
    // The skeleton listened to, and the listener id there (0 when none).
    engine::WeakRef<engine::SkeletonGraphic> listened_;
    int completeListener_ = 0;
};

}  // namespace game

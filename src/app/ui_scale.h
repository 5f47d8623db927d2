#pragma once

#include "app/ui_transition.h"
#include "platform/core/math.h"

namespace engine {
class Transform;
}

namespace game {

// Tweens a local scale in real time (so it plays while the game is paused).
class UIScale final : public UITransition {
  public:
    // The object whose scale is animated; the component's own when left empty at wake-up.
    engine::Transform* target = nullptr;
    engine::Vec3 from{0, 0, 1};
    engine::Vec3 to{1, 1, 1};

    void ResetState() override;
    void DoTransition(std::function<void()> onCompleted) override;
    bool HasTarget() const override { return target != nullptr; }
    // Authoring aids: the target's current scale becomes the start / end value.
    void CopyStartState();
    void CopyFinishState();

    void Awake() override;
};

}  // namespace game

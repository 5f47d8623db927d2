#pragma once

#include "app/ui_transition.h"
#include "platform/core/math.h"

namespace engine {
class RectTransform;
}

namespace game {

// Tweens an interface rectangle's anchored position in game time.
class UIAnchorPosition final : public UITransition {
  public:
    // The rectangle animated; the component's own when left empty at wake-up.
    engine::RectTransform* target = nullptr;
    engine::Vec2 from{0, 0};
    engine::Vec2 to{0, 0};
    // Rounds the animated position to whole units.
    bool snapping = false;

    void ResetState() override;
    void DoTransition(std::function<void()> onCompleted) override;
    bool HasTarget() const override { return target != nullptr; }
    void CopyStartState();
    void CopyFinishState();

    void Awake() override;
};

}  // namespace game

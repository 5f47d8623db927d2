#pragma once

#include <functional>
#include <string_view>

#include "platform/core/component.h"

namespace game {

class FrameManager;
class UIAnimation;

// Base of every screen and popup: shown and hidden with optional animations. Hiding only
// deactivates the frame; its manager shows the same object again at the next push.
class FrameBase : public engine::Component {
  public:
    // Played when the frame is shown / hidden (authored; may be null).
    UIAnimation* showAnimation = nullptr;
    UIAnimation* hideAnimation = nullptr;
    // The manager that created the frame.
    FrameManager* uiManager = nullptr;

    void Init(FrameManager* manager) { uiManager = manager; }
    // Activates the frame and starts its show; onCompleted runs at once, not after the animation.
    void Show(std::function<void()> onCompleted = nullptr);
    // Activates the frame and plays its show animation (none when `instant`); onCompleted runs
    // when the animation ends. Overrides call the base first.
    virtual void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false);
    // Plays the hide animation (none when `instant`), then deactivates the frame and runs
    // onCompleted. Overrides call it around their own work.
    virtual void Hide(std::function<void()> onCompleted = nullptr, bool instant = false);
    // The frame's name as the event log and --open give it: its object's name without the
    // "(Clone)" a copy of a template gets.
    std::string_view FrameName() const;
};

}  // namespace game

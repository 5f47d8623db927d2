#pragma once

#include "platform/core/component.h"

namespace engine {
class Button;
}

namespace game {

class FrameBase;

// The close button of a popup: optionally asks for an interstitial at "ClosePopup", then hides
// the frame.
class ButtonClose final : public engine::Component {
  public:
    // The button on the same object (taken, or added, when created).
    engine::Button* btn_Close = nullptr;
    // The frame to hide (may be null).
    FrameBase* frame = nullptr;
    bool ShowAds = false;  // authored

    void Awake() override;
    // What a click does.
    void OnClose();
};

}  // namespace game

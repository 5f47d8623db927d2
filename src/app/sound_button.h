#pragma once

#include "platform/core/component.h"

namespace engine {
class Button;
}

namespace game {

// Gives the button on its object a click sound (the sound manager's button click).
class SoundButton final : public engine::Component {
  public:
    // The button on the same object; one is added when there is none.
    engine::Button* btn_Btn = nullptr;

    void Awake() override;
};

}  // namespace game

#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>

#include "platform/input/gamepad_axis.h"
#include "platform/input/gamepad_button.h"
#include "platform/input/key_code.h"
#include "platform/sdl/letterbox.h"

namespace engine::sdl {

// Translates SDL's keyboard, mouse, touch and game-controller events into the Input feed, with
// pointer positions mapped through the letterbox into logical pixels (origin bottom-left, y up).
// Mouse events SDL makes up from touches are ignored: fingers arrive as touches of their own.
class SdlInputPump {
  public:
    ~SdlInputPump();

    // Feeds one event; returns true if it was an input event. `windowWidth/Height` are the
    // window's size in points (mouse coordinates), the letterbox's output is in pixels.
    bool Handle(const SDL_Event& event, const Letterbox& box, int windowWidth, int windowHeight);
    // Closes every opened controller.
    void CloseControllers();

    static std::optional<KeyCode> MapScancode(SDL_Scancode code);
    static std::optional<GamepadButton> MapButton(Uint8 button);
    static std::optional<GamepadAxis> MapAxis(Uint8 axis);
    // Window points to logical pixels, origin bottom-left.
    static Vec2 WindowToLogical(float x, float y, const Letterbox& box, int windowWidth, int windowHeight);

  private:
    int FingerSlot(SDL_FingerID finger, bool create);

    std::map<SDL_FingerID, int> fingers_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

}  // namespace engine::sdl

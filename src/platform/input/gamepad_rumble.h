#pragma once

namespace engine {

// Shakes the gamepad in use: the SDL layer's pads, or a fake in tests. Whoever vibrates the
// device asks it only while the player's vibration setting is on.
class GamepadRumble {
  public:
    virtual ~GamepadRumble() = default;
    // Both motors at `strength` (0..1) for `milliseconds`; false when no pad can rumble.
    virtual bool Rumble(float strength, int milliseconds) = 0;
};

}  // namespace engine

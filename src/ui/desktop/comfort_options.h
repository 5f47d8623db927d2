#pragma once

#include <cstdint>

namespace game {

// The comfort switches beside the player's settings: how much the screen shakes (camera shakes)
// and flashes (the hurt blink). Each is on, reduced or off, stored in the preference store under
// "COMFORT_SHAKE" and "COMFORT_FLASH" (0 on, 1 reduced, 2 off) and applied at once.
class ComfortOptions final {
  public:
    enum class Level : int32_t { On = 0, Reduced = 1, Off = 2 };
    static constexpr int kLevelCount = 3;
    static constexpr const char* SHAKE_SAVE = "COMFORT_SHAKE";
    static constexpr const char* FLASH_SAVE = "COMFORT_FLASH";

    ComfortOptions() = delete;

    // The stored levels (On when never set or out of range).
    static Level Shake();
    static Level Flash();
    // Stores the level and applies it.
    static void SetShake(Level level);
    static void SetFlash(Level level);
    // The level after `level`: on, reduced, off, then on again.
    static Level Next(Level level);
    // How strongly a level lets the effect through: 1, 0.4 or 0.
    static float Strength(Level level);
    // Applies the stored levels to the camera shakes and the hurt blink (at start).
    static void Apply();
};

}  // namespace game

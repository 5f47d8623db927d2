#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/input/gamepad_axis.h"
#include "platform/input/gamepad_button.h"
#include "platform/input/gamepad_rumble.h"
#include "platform/input/key_code.h"
#include "platform/sdl/letterbox.h"

namespace engine::sdl {

// Translates SDL's keyboard, mouse, touch and game-controller events into the Input feed, with
// pointer positions mapped through the letterbox into logical pixels (origin bottom-left, y up).
// Mouse events SDL makes up from touches are ignored: fingers arrive as touches of their own.
//
// Game controllers come and go while the game runs: each pad is opened when SDL reports it, its
// buttons merge with the other pads' (a button reads held while any pad holds it), and a pad
// unplugged mid-press releases what it held. SDL's controller database in the assets
// (gamecontrollerdb.txt) is added at the first event, under the mappings of the environment's
// SDL_GAMECONTROLLERCONFIG, which stay first. While it lives the pump is the game's vibration:
// the pad used last rumbles.
class SdlInputPump final : public GamepadRumble {
  public:
    SdlInputPump();
    ~SdlInputPump() override;
    SdlInputPump(const SdlInputPump&) = delete;
    SdlInputPump& operator=(const SdlInputPump&) = delete;

    // Feeds one event; returns true if it was an input event. `windowWidth/Height` are the
    // window's size in points (mouse coordinates), the letterbox's output is in pixels.
    bool Handle(const SDL_Event& event, const Letterbox& box, int windowWidth, int windowHeight);
    // Closes every opened controller.
    void CloseControllers();
    // The pad used last (or plugged in last) rumbles; false with no pad, or one without motors.
    bool Rumble(float strength, int milliseconds) override;
    // Instance id of the pad used last; -1 when none is open.
    SDL_JoystickID LastPad() const { return lastPad_; }
    // Number of pads open.
    int PadCount() const { return static_cast<int>(pads_.size()); }

    // Adds the mappings of a file in SDL's database format, then the environment's
    // SDL_GAMECONTROLLERCONFIG again so that the player's own mappings win. The number of
    // mappings the file gave; -1 when it cannot be read (a missing file is no error: 0).
    static int LoadControllerDatabase(const std::string& path);
    // The database file read at the first event; empty reads none. Default: the assets' one.
    void SetControllerDatabase(std::string path) { databasePath_ = std::move(path); }
    // Vibration of the game's services: a short rumble of this strength and length.
    static constexpr float kVibrateStrength = 0.6f;
    static constexpr int kVibrateMilliseconds = 180;

    static std::optional<KeyCode> MapScancode(SDL_Scancode code);
    static std::optional<GamepadButton> MapButton(Uint8 button);
    static std::optional<GamepadAxis> MapAxis(Uint8 axis);
    // Window points to logical pixels, origin bottom-left.
    static Vec2 WindowToLogical(float x, float y, const Letterbox& box, int windowWidth, int windowHeight);

  private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        std::array<bool, kGamepadButtonCount> held{};
    };

    int FingerSlot(SDL_FingerID finger, bool create);
    void OpenPad(int deviceIndex);
    void ClosePad(SDL_JoystickID id);
    void UsePad(SDL_JoystickID id);
    void PadButton(SDL_JoystickID id, GamepadButton button, bool down);
    bool HeldByAnyPad(GamepadButton button) const;

    std::map<SDL_FingerID, int> fingers_;
    std::map<SDL_JoystickID, Pad> pads_;
    SDL_JoystickID lastPad_ = -1;
    std::string databasePath_;
    bool databaseLoaded_ = false;
};

}  // namespace engine::sdl

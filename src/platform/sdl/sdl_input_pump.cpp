/*
 * Translates SDL events into the engine's input queue: keys, mouse, touches and game controllers.
 * Handle is the entry point; it maps SDL's codes through the Map functions and positions through
 * WindowToLogical, then queues the result on Input. Pads are kept by SDL instance id together with
 * the buttons they hold, so several pads act as one merged gamepad. lastPad_ names the pad in use,
 * which decides the gamepad style and receives rumble; it is either -1 or a key of pads_. The
 * controller mappings are loaded by the first event handled once SDL's controller subsystem is up.
 */
#include "platform/sdl/sdl_input_pump.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/services/services.h"

namespace engine::sdl {
namespace {

// A stick pushed this far is the player using that pad (below it is resting noise).
constexpr float kStickActivity = 0.5f;

// Types not listed, including ones SDL cannot identify, take the default style.
GamepadStyle StyleOf(SDL_GameController* c) {
    switch (SDL_GameControllerGetType(c)) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return GamepadStyle::PlayStation;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
            return GamepadStyle::Nintendo;
        default:
            return GamepadStyle::Xbox;
    }
}

}  // namespace

// Only the database path is kept here; the file is read later, from Handle. The vibrate callback
// captures this, so it must not outlive the object.
SdlInputPump::SdlInputPump() : databasePath_(Assets::Path("gamecontrollerdb.txt")) {
    Services::SetVibrate([this] { Rumble(kVibrateStrength, kVibrateMilliseconds); });
}

SdlInputPump::~SdlInputPump() {
    // Cleared first, so that no vibrate request can reach the pump while its pads are being
    // closed.
    Services::SetVibrate(nullptr);
    CloseControllers();
}

void SdlInputPump::CloseControllers() {
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad.controller);
    pads_.clear();
    // With no pad in use, Rumble finds nothing and returns false.
    lastPad_ = -1;
}

// Returns what SDL reports for the file: the number of mappings added, or a negative number on
// failure. A missing file or an empty path gives 0 with no warning. The environment's mappings are
// applied in each of these cases and are not counted.
int SdlInputPump::LoadControllerDatabase(const std::string& path) {
    std::error_code ec;
    int added = 0;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
        added = SDL_GameControllerAddMappingsFromFile(path.c_str());
        if (added < 0)
            Log::Warning("[Input] the controller database cannot be read\n <path>: " + path +
                         "\n <error>: " + SDL_GetError());
    }
    // SDL read the environment's mappings at start; put them back over any the file replaced.
    if (const char* env = SDL_GetHint(SDL_HINT_GAMECONTROLLERCONFIG)) {
        std::string_view rest(env);
        // Takes the text one line at a time, skipping blank lines and # comments. The last line
        // may lack a newline: find then gives npos, substr takes the rest, and the loop ends.
        while (!rest.empty()) {
            const size_t end = rest.find('\n');
            const std::string line(rest.substr(0, end));
            if (!line.empty() && line[0] != '#') SDL_GameControllerAddMapping(line.c_str());
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
    }
    return added;
}

// Shakes just the pad in use, both motors alike. Returns false when there is no such pad, the time
// is not positive, or SDL refuses, for instance because the pad cannot rumble.
bool SdlInputPump::Rumble(float strength, int milliseconds) {
    auto it = pads_.find(lastPad_);
    if (it == pads_.end() || milliseconds <= 0) return false;
    // Clamping keeps the product inside 16 bits: 0.5 gives 32767.5, rounded to 32768, and anything
    // above 1 gives 65535.
    const auto level = static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 0xffff));
    return SDL_GameControllerRumble(it->second.controller, level, level, static_cast<Uint32>(milliseconds)) ==
           0;
}

void SdlInputPump::OpenPad(int deviceIndex) {
    // The index is only a position in SDL's current device list, while later events name the pad
    // by instance id, so the id is what pads_ is keyed by.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || pads_.count(id) > 0) return;  // SDL may announce a pad twice
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (c == nullptr) {
        Log::Warning(std::string("[Input] a game controller could not be opened\n <error>: ") +
                     SDL_GetError());
        return;
    }
    pads_[id].controller = c;
    // The first pad is taken into use at once; later ones take over when a button is pressed or an
    // axis is pushed far enough.
    if (lastPad_ < 0) UsePad(id);
    Log::Info(std::string("[Input] game controller connected\n <name>: ") +
              (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?"));
    Input::SetGamepadConnected(true);
}

// Forgets a pad that was unplugged. An id that was never opened, or is already closed, is ignored.
void SdlInputPump::ClosePad(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    // Copied because erasing the entry destroys the original, and the entry must be gone before
    // HeldByAnyPad is asked about the others.
    const std::array<bool, kGamepadButtonCount> held = it->second.held;
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    // What the pad held is let go, unless another pad holds it too (the input layer releases
    // everything itself when the last pad goes).
    if (!pads_.empty()) {
        for (int b = 0; b < kGamepadButtonCount; ++b) {
            const auto button = static_cast<GamepadButton>(b);
            // If the lost pad and another both held South, nothing is queued; if only the lost one
            // did, its release is.
            if (held[static_cast<size_t>(b)] && !HeldByAnyPad(button))
                Input::QueueGamepadButton(button, false);
        }
    }
    // Losing the pad in use passes the role to whichever pad comes first in pads_, and the style
    // follows it. Losing any other pad changes neither.
    if (lastPad_ == id) {
        lastPad_ = -1;
        if (!pads_.empty()) UsePad(pads_.begin()->first);
    }
    Input::SetGamepadConnected(!pads_.empty());
}

// Makes a pad the one in use. Unknown ids are ignored, which is what keeps lastPad_ pointing at an
// open pad.
void SdlInputPump::UsePad(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    lastPad_ = id;
    Input::SetGamepadStyle(StyleOf(it->second.controller));
}

bool SdlInputPump::HeldByAnyPad(GamepadButton button) const {
    for (const auto& [id, pad] : pads_) {
        if (pad.held[static_cast<size_t>(button)]) return true;
    }
    return false;
}

// Merges the pads' buttons, so that Input sees a change only when the combined state changes. If
// pad 1 holds South and pad 2 presses it, nothing is queued; nor is it when the first of them lets
// go, and only the last release is passed on.
void SdlInputPump::PadButton(SDL_JoystickID id, GamepadButton button, bool down) {
    auto it = pads_.find(id);
    if (it == pads_.end()) {
        Input::QueueGamepadButton(button, down);  // a pad SDL opened for us: trust its event
        return;
    }
    // Must be read before held is updated, or the comparison below could never see a change.
    const bool before = HeldByAnyPad(button);
    it->second.held[static_cast<size_t>(button)] = down;
    // Only a press takes the pad into use; letting go of a button does not.
    if (down) UsePad(id);
    if (HeldByAnyPad(button) != before) Input::QueueGamepadButton(button, down);
}

// Maps by physical key position, since SDL scancodes do not depend on the keyboard layout. The
// four ranges use offsets and need KeyCode to list its members in the same unbroken order:
// SDL_SCANCODE_C is A + 2 and becomes KeyCode::A + 2. Reordering that enum would shift keys
// without a compile error.
std::optional<KeyCode> SdlInputPump::MapScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    // SDL puts 0 after 9, both here and on the keypad, so the two zeros are handled in the switch
    // instead.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (code - SDL_SCANCODE_KP_1));
    switch (code) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_KP_0:
            return KeyCode::Keypad0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_INSERT:
            return KeyCode::Insert;
        case SDL_SCANCODE_HOME:
            return KeyCode::Home;
        case SDL_SCANCODE_END:
            return KeyCode::End;
        case SDL_SCANCODE_PAGEUP:
            return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return KeyCode::PageDown;
        case SDL_SCANCODE_LEFT:
            return KeyCode::Left;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::Right;
        case SDL_SCANCODE_UP:
            return KeyCode::Up;
        case SDL_SCANCODE_DOWN:
            return KeyCode::Down;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_LGUI:
            return KeyCode::LeftSuper;
        case SDL_SCANCODE_RGUI:
            return KeyCode::RightSuper;
        case SDL_SCANCODE_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDL_SCANCODE_MINUS:
            return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS:
            return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDL_SCANCODE_BACKSLASH:
            return KeyCode::Backslash;
        case SDL_SCANCODE_SEMICOLON:
            return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return KeyCode::Quote;
        case SDL_SCANCODE_GRAVE:
            return KeyCode::Backquote;
        case SDL_SCANCODE_COMMA:
            return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD:
            return KeyCode::Period;
        case SDL_SCANCODE_SLASH:
            return KeyCode::Slash;
        case SDL_SCANCODE_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDL_SCANCODE_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDL_SCANCODE_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDL_SCANCODE_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDL_SCANCODE_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDL_SCANCODE_PAUSE:
            return KeyCode::Pause;
        case SDL_SCANCODE_PRINTSCREEN:
            return KeyCode::PrintScreen;
        case SDL_SCANCODE_SCROLLLOCK:
            return KeyCode::ScrollLock;
        case SDL_SCANCODE_NUMLOCKCLEAR:
            return KeyCode::NumLock;
        case SDL_SCANCODE_APPLICATION:
            return KeyCode::Menu;
        default:
            // Handle drops a key without a mapping but still reports the event as handled.
            return std::nullopt;
    }
}

// SDL names the face buttons by the Xbox layout, where A is the bottom one, hence South. Buttons
// with no counterpart here, such as paddles, give nullopt and are dropped by the caller.
std::optional<GamepadButton> SdlInputPump::MapButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

std::optional<GamepadAxis> SdlInputPump::MapAxis(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::TriggerLeft;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::TriggerRight;
        default:
            return std::nullopt;
    }
}

// Turns a window position with y down into a logical one with y up from the bottom edge. In a
// 960x540 window over a 1920x1080 output and equal logical size, (480, 135) becomes (960, 270) in
// output pixels and then (960, 810). A point on a bar is not clamped and lands outside the logical
// area.
Vec2 SdlInputPump::WindowToLogical(float x, float y, const Letterbox& box, int windowWidth,
                                   int windowHeight) {
    // Points to output pixels (they differ on high-DPI screens), then through the letterbox.
    const float sx = windowWidth > 0 ? static_cast<float>(box.outputWidth) / windowWidth : 1.0f;
    // A window size of zero falls back to a factor of 1 instead of dividing by it.
    const float sy = windowHeight > 0 ? static_cast<float>(box.outputHeight) / windowHeight : 1.0f;
    const Vec2 logical = box.OutputToLogical({x * sx, y * sy});
    return {logical.x, static_cast<float>(box.logicalHeight) - logical.y};
}

// Gives a finger its small pointer id. With fingers on 0 and 1, lifting the first frees 0, and the
// next finger down gets 0 while the other keeps 1. Without create, an unknown finger gives -1 and
// nothing is stored.
int SdlInputPump::FingerSlot(SDL_FingerID finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest id no finger holds, so ids stay small and stable while a finger is down.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    fingers_[finger] = id;
    return id;
}

// Returns true for every event type listed in the switch, even when nothing was queued, and false
// for the others, so the caller can tell which events were not for input.
bool SdlInputPump::Handle(const SDL_Event& e, const Letterbox& box, int windowWidth, int windowHeight) {
    // Waits for the controller subsystem, and the flag is set before loading, so a missing or
    // unreadable file is tried just once.
    if (!databaseLoaded_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        // At the first event: SDL is up, and the pads it found at start are still to be announced.
        databaseLoaded_ = true;
        const int added = LoadControllerDatabase(databasePath_);
        if (added > 0) Log::Info("[Input] controller mappings: " + std::to_string(added));
    }
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat of a held key is swallowed, so Input sees one press and one release.
            if (e.key.repeat) return true;
            if (auto key = MapScancode(e.key.keysym.scancode)) Input::QueueKey(*key, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; the finger cases below already report
            // those, so letting these through would count each touch twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            Input::QueuePointerMove(
                -1, WindowToLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), box,
                                    windowWidth, windowHeight));
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // A flipped wheel reports both axes negated, so they are turned back to the usual
            // direction.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::QueueMouseScroll(
                {flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)});
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const Vec2 p = WindowToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y),
                                           box, windowWidth, windowHeight);
            // The left button acts as pointer -1, which cannot clash with a finger, as finger ids
            // start at 0.
            if (e.button.button == SDL_BUTTON_LEFT) {
                if (down)
                    Input::QueuePointerDown(-1, p);
                else
                    Input::QueuePointerUp(-1, p);
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                // QueueMouseButton carries no position, so the pointer is moved to the click
                // first. The right button is number 1 and the middle one, below, number 2.
                Input::QueuePointerMove(-1, p);
                Input::QueueMouseButton(1, down);
            } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                Input::QueuePointerMove(-1, p);
                Input::QueueMouseButton(2, down);
            }
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch coordinates are 0..1 across the window.
            const Vec2 p = WindowToLogical(e.tfinger.x * windowWidth, e.tfinger.y * windowHeight, box,
                                           windowWidth, windowHeight);
            // Only a touch going down may claim an id; motion or release of a finger not seen
            // going down yields -1 and is ignored.
            const int id = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return true;
            if (e.type == SDL_FINGERDOWN) {
                Input::QueuePointerDown(id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                Input::QueuePointerMove(id, p);
            } else {
                Input::QueuePointerUp(id, p);
                // The id is given back only after the release is queued under it, so the next
                // finger down may reuse it.
                fingers_.erase(e.tfinger.fingerId);
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For this event, which is a device index; in the other controller events it is the
            // instance id.
            OpenPad(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto b = MapButton(e.cbutton.button))
                PadButton(e.cbutton.which, *b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            auto axis = MapAxis(e.caxis.axis);
            if (!axis) return true;
            // The raw range is lopsided: 32767 gives 1, but -32768 would give slightly less than
            // -1, hence the max. Triggers run from 0 and so stay within 0..1.
            float v = std::max(-1.0f, e.caxis.value / 32767.0f);
            // SDL's sticks point down for positive y; the game's point up.
            if (*axis == GamepadAxis::LeftY || *axis == GamepadAxis::RightY) v = -v;
            // A raw value of 16384 is just enough to take the pad into use, and triggers count as
            // well as sticks. The value is queued either way, whichever pad it came from.
            if (std::fabs(v) >= kStickActivity) UsePad(e.caxis.which);
            Input::QueueGamepadAxis(*axis, v);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine::sdl

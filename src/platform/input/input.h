#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/gamepad_axis.h"
#include "platform/input/gamepad_button.h"
#include "platform/input/key_code.h"
#include "platform/input/pointer.h"
#include "platform/input/touch.h"

namespace engine {

// The kind of device the player touched last; prompts name its keys or buttons.
enum class InputDevice : int32_t { Keyboard, Mouse, Touch, Gamepad };

// Every input device of the game behind one static facade (main thread only).
//
// Devices and virtual controls feed events through the Queue/Set calls; nothing changes until the
// next BeginFrame, so the whole frame reads one consistent state. Each source (a key, a mouse
// button, a finger, a gamepad button, a virtual button) changes at most once per frame: a press
// and a release that arrive before the same BeginFrame give one frame held with the "down" edge,
// then the release with the "up" edge on the next frame. Nothing is ever lost, only delayed.
//
// Named buttons and axes get their sources from bindings that the game's content declares; the
// engine knows no names of its own.
class Input final {
  public:
    Input() = delete;

    // Applies the queued events; the engine calls it at the start of every frame.
    static void BeginFrame();
    // Forgets all state, queued events and bindings; screen size back to 1920x1080.
    static void Reset();
    // While held, named buttons read released and axes 0 (keys, pointers and gamepad buttons
    // still read as they are); sources keep being tracked, so a press held through gives no
    // new "down" edge when the hold ends.
    static void SetControlsHeld(bool held);
    static bool ControlsHeld();

    // True while the key is held.
    static bool GetKey(KeyCode key);
    // True on the frame the key went down.
    static bool GetKeyDown(KeyCode key);
    // True on the frame the key went up.
    static bool GetKeyUp(KeyCode key);
    // True when a key, mouse button or gamepad button went down this frame.
    static bool AnyKeyDown();

    // Named buttons and axes read as released and 0 when the name is unknown.
    // True while any source bound to the button, or its virtual state, is held.
    static bool GetButton(std::string_view name);
    // True on the frame the button as a whole became held.
    static bool GetButtonDown(std::string_view name);
    // True on the frame the button as a whole stopped being held.
    static bool GetButtonUp(std::string_view name);
    // The bound source with the largest magnitude, in -1..1; keys give exactly -1, 0 or 1.
    static float GetAxis(std::string_view name);
    // Same as GetAxis: the game wants no smoothing.
    static float GetAxisRaw(std::string_view name);

    // Fingers on the screen, including those that lifted this frame.
    static int TouchCount();
    // The i-th touch in order of arrival; a Touch with fingerId -1 when i is out of range.
    static Touch GetTouch(int index);
    // Last known mouse position.
    static Vec2 MousePosition();
    // Mouse button held (0 primary, 1 secondary, 2 middle); false for other numbers.
    static bool GetMouseButton(int button);
    // True on the frame the mouse button went down.
    static bool GetMouseButtonDown(int button);
    // True on the frame the mouse button went up.
    static bool GetMouseButtonUp(int button);
    // Wheel movement this frame (notches; y up is away from the user).
    static Vec2 MouseScrollDelta();
    // Every pressed pointer for the interface: the mouse's primary button first, then the touches.
    static const std::vector<Pointer>& Pointers();

    // True while the gamepad button is held.
    static bool GetGamepadButton(GamepadButton button);
    // Raw value of a stick or trigger, no dead zone.
    static float GetGamepadAxis(GamepadAxis axis);
    // True while a gamepad is plugged in (as the SDL layer last said).
    static bool GamepadConnected();
    // True after gamepad input until keyboard, mouse or touch input is seen; the on-screen
    // controls hide meanwhile. Unplugging the gamepad clears it.
    static bool LastDeviceWasGamepad();
    // The device of the latest press (a key, a mouse button or move, a finger, a gamepad button
    // or a stick pushed past half way); Keyboard until any is seen. Unplugging the last gamepad
    // while it is the latest device gives Keyboard.
    static InputDevice LastDevice();
    // Whose labels the pad in use carries (the SDL layer tells; Xbox until then).
    static void SetGamepadStyle(GamepadStyle style);
    static GamepadStyle GetGamepadStyle();
    // A prompt that follows the last device: the pad's label for `pad` after gamepad input, else
    // the key's name ("Enter"/"A").
    static std::string_view Prompt(KeyCode key, GamepadButton pad);
    // The same for a named button: its first bound key or pad button; "-" when it has none.
    static std::string_view ButtonPrompt(std::string_view name);

    // Size of the screen in pixels, the space of every pointer position.
    static void SetScreenSize(int width, int height);
    // Screen width in pixels.
    static int ScreenWidth();
    // Screen height in pixels.
    static int ScreenHeight();

    // The feed (SDL layer, on-screen controls, scripts, tests); all of it applies at the next BeginFrame.
    // A key goes down or up.
    static void QueueKey(KeyCode key, bool down);
    // A pointer goes down; id -1 is the mouse's primary button, other ids are finger ids.
    static void QueuePointerDown(int id, Vec2 position);
    // A pointer moves; for the mouse (-1) this also tracks the cursor with no button held.
    static void QueuePointerMove(int id, Vec2 position);
    // A pointer lifts at `position`.
    static void QueuePointerUp(int id, Vec2 position);
    // Any mouse button at the current cursor position (0 is the same as pointer -1).
    static void QueueMouseButton(int button, bool down);
    // Wheel movement, added up until the next BeginFrame.
    static void QueueMouseScroll(Vec2 delta);
    // A gamepad button goes down or up.
    static void QueueGamepadButton(GamepadButton button, bool down);
    // A stick or trigger moves; the value is clamped to -1..1.
    static void QueueGamepadAxis(GamepadAxis axis, float value);
    // A disconnect releases every held gamepad button and centres every axis.
    static void SetGamepadConnected(bool connected);
    // The virtual state of a named button (on-screen button, script).
    static void SetVirtualButton(std::string_view name, bool down);
    // The virtual value of a named axis, clamped to -1..1; it stays until changed.
    static void SetVirtualAxis(std::string_view name, float value);

    // Bindings, declared by the game's content; a name may have any number of sources.
    // The key holds the button.
    static void BindButtonKey(std::string_view name, KeyCode key);
    // The gamepad button holds the button.
    static void BindButtonGamepad(std::string_view name, GamepadButton button);
    // One more key pair for the axis: `negative` gives -1, `positive` +1, both 0.
    static void BindAxisKeys(std::string_view name, KeyCode negative, KeyCode positive);
    // A stick or trigger; values within `deadZone` read 0, the rest is rescaled to reach 1.
    static void BindAxisGamepad(std::string_view name, GamepadAxis axis, float deadZone);
    // A pair of gamepad buttons (the d-pad) as -1/0/1.
    static void BindAxisGamepadButtons(std::string_view name, GamepadButton negative, GamepadButton positive);
    // The button is held while the named axis reads beyond 0 towards `direction` (its sign), so
    // each source of the axis gives a press when it leaves its dead zone that way.
    static void BindButtonAxis(std::string_view name, std::string_view axis, float direction);
    // Removes every binding; virtual states stay.
    static void ClearBindings();

    // Polls run inside BeginFrame once devices and pointers are applied, before named buttons are
    // read: virtual input they set counts in the same frame (on-screen controls). Returns a
    // handle for RemovePoll; Reset forgets them all.
    static int AddPoll(std::function<void()> poll);
    // Harmless for a handle already removed.
    static void RemovePoll(int handle);
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A physical key of a keyboard, independent of the layout's characters. The SDL layer maps its
// scancodes onto these.
enum class KeyCode : int32_t {
    None = 0,
    // Letters.
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    // The digit row.
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    // Editing and control.
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    // Arrows.
    Left,
    Right,
    Up,
    Down,
    // Modifiers.
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    LeftSuper,
    RightSuper,
    CapsLock,
    // Punctuation of a US layout.
    Minus,
    Equals,
    LeftBracket,
    RightBracket,
    Backslash,
    Semicolon,
    Quote,
    Backquote,
    Comma,
    Period,
    Slash,
    // Function keys.
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    // Numeric keypad.
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod,
    KeypadDivide,
    KeypadMultiply,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    // System keys.
    Pause,
    PrintScreen,
    ScrollLock,
    NumLock,
    Menu,
    Count  // number of key codes, not a key
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// Key for a name such as "Left", "space", "LeftArrow", "Enter" or "7" (case-insensitive);
// nothing for an unknown name or "None".
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

// Canonical name of a key ("Left", "Space", "X", "7", "F11"); "None" for None or a value out of range.
std::string_view KeyName(KeyCode key);

}  // namespace engine

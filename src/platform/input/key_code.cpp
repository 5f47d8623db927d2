/*
 * Translates between key codes and their text names, for bindings and scripts. One table holds the
 * canonical names, indexed by the numeric value of the key code; a second, smaller one holds extra
 * spellings that are accepted on input but never produced. Name to key searches the canonical
 * table and then the aliases, ignoring case, while key to name is a plain index. A new key code
 * therefore needs its name at the same position in the canonical table.
 */
#include "platform/input/key_code.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

struct NamedKey {
    KeyCode key;
    std::string_view name;
};

// Canonical names, one per key code in enum order (the assert below checks the count).
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "Space",
    "Return",
    "Escape",
    "Tab",
    "Backspace",
    "Delete",
    "Insert",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "Left",
    "Right",
    "Up",
    "Down",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "LeftSuper",
    "RightSuper",
    "CapsLock",
    "Minus",
    "Equals",
    "LeftBracket",
    "RightBracket",
    "Backslash",
    "Semicolon",
    "Quote",
    "Backquote",
    "Comma",
    "Period",
    "Slash",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Keypad0",
    "Keypad1",
    "Keypad2",
    "Keypad3",
    "Keypad4",
    "Keypad5",
    "Keypad6",
    "Keypad7",
    "Keypad8",
    "Keypad9",
    "KeypadPeriod",
    "KeypadDivide",
    "KeypadMultiply",
    "KeypadMinus",
    "KeypadPlus",
    "KeypadEnter",
    "Pause",
    "PrintScreen",
    "ScrollLock",
    "NumLock",
    "Menu",
};
// An array with too few initialisers is filled up with empty views, so a forgotten name leaves the
// last entry empty and fails here, while a surplus one already fails to compile. Two swapped names
// pass unnoticed, so order must be kept by hand.
static_assert(kNames.back() == "Menu", "one canonical name per key code");

// Other spellings people write in bindings and scripts.
constexpr NamedKey kAliases[] = {
    {KeyCode::Left, "LeftArrow"},       {KeyCode::Right, "RightArrow"},
    {KeyCode::Up, "UpArrow"},           {KeyCode::Down, "DownArrow"},
    {KeyCode::Return, "Enter"},         {KeyCode::Escape, "Esc"},
    {KeyCode::LeftControl, "LeftCtrl"}, {KeyCode::RightControl, "RightCtrl"},
    {KeyCode::Delete, "Del"},           {KeyCode::Alpha0, "Alpha0"},
    {KeyCode::Alpha1, "Alpha1"},        {KeyCode::Alpha2, "Alpha2"},
    {KeyCode::Alpha3, "Alpha3"},        {KeyCode::Alpha4, "Alpha4"},
    {KeyCode::Alpha5, "Alpha5"},        {KeyCode::Alpha6, "Alpha6"},
    {KeyCode::Alpha7, "Alpha7"},        {KeyCode::Alpha8, "Alpha8"},
    {KeyCode::Alpha9, "Alpha9"},        {KeyCode::KeypadEnter, "KeypadReturn"},
};

// The size test comes first so that indexing b by a's length stays in range.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold for
        // non-ASCII bytes, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Starts at 1 so that "None" is reported as unknown. As an example, "z" matches index 26,
    // which is KeyCode::Z, and "7" matches index 34, which is Alpha7 and not Keypad7.
    for (int i = 1; i < kKeyCodeCount; ++i) {
        if (EqualsIgnoreCase(kNames[static_cast<size_t>(i)], name)) return static_cast<KeyCode>(i);
    }
    for (const NamedKey& alias : kAliases) {
        if (EqualsIgnoreCase(alias.name, name)) return alias.key;
    }
    return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
    const int index = static_cast<int>(key);
    // The range check also turns KeyCode::Count into "None". The returned view points at a string
    // literal, so it stays valid for the whole run.
    if (index < 0 || index >= kKeyCodeCount) return kNames[0];
    return kNames[static_cast<size_t>(index)];
}

}  // namespace engine

/*
 * Keeps each action's keys and gamepad buttons, rebinds them, turns them into text and back, and
 * hands them to the input layer. An action owns two lists whose index is the slot; a gap is held
 * as a "none" value, and gaps at the end are trimmed. Shared templates handle both kinds of
 * source, with an accessor function telling them which list to use. At startup the table goes from
 * Defaults through Stored, which lays the saved text over it, to Apply. An edited table reaches
 * the input layer only through Apply, and the preferences only through Store.
 */
#include "content/input_bindings.h"

#include <algorithm>
#include <optional>

#include "platform/core/log.h"
#include "platform/input/binding_text.h"
#include "platform/input/input.h"
#include "platform/storage/prefs.h"

namespace game::content {

namespace {
// Indexed by Action, so the order must follow the enum. These names are also the entry names in
// the stored text: after a rename, ReadTable skips entries saved under the old name.
constexpr std::array<std::string_view, InputBindings::kActionCount> kButtonNames{
    "MoveLeft", "MoveRight", "Jump", "Attack", "Dash", "Pause", "NextSkin", "UseSword", "UseBow"};

// Same order as the enum; captions never enter the stored text.
constexpr std::array<std::string_view, InputBindings::kActionCount> kCaptions{
    "LEFT", "RIGHT", "JUMP", "ATTACK", "DASH", "PAUSE", "NEXT SKIN", "SWORD", "BOW"};

constexpr engine::KeyCode kNoKey = engine::KeyCode::None;
constexpr engine::GamepadButton kNoButton = engine::GamepadButton::Count;
// ReadTable tests for this word before it calls `parse`, so it is never looked up as a source
// name.
constexpr std::string_view kEmptySlot = "-";

// Reading past the end gives `none`, so a trimmed slot and an empty one look the same to callers.
template <class T>
T At(const std::vector<T>& list, size_t i, T none) {
    return i < list.size() ? list[i] : none;
}

// Sets a slot, growing the list with empty slots; trailing empty slots are dropped.
template <class T>
void Put(std::vector<T>& list, size_t slot, T value, T none) {
    // Slot 1 of an empty list becomes {none, value}, which keeps the value in its own slot.
    if (list.size() <= slot) list.resize(slot + 1, none);
    list[slot] = value;
    // Only the tail is trimmed: emptying slot 1 of {C, X} leaves {C}, but emptying slot 0 leaves
    // {none, X}, so X keeps its slot.
    while (!list.empty() && list.back() == none)
        list.pop_back();
}

template <class T>
bool AllEmpty(const std::vector<T>& list, T none) {
    return std::all_of(list.begin(), list.end(), [none](T v) { return v == none; });
}

// Moves `value` into (action, slot) of `table`, swapping with whoever held it.
template <class T>
InputBindings::Rebound Bind(InputBindings& table, InputBindings::Action action, size_t slot, T value, T none,
                            std::vector<T>& (*list)(InputBindings&, InputBindings::Action)) {
    InputBindings::Rebound result;
    // An out-of-range slot or a `none` value changes nothing, so a slot can't be cleared through
    // here.
    if (slot >= InputBindings::kSlots || value == none) return result;
    std::vector<T>& mine = list(table, action);
    // Held by value, since the Put calls below overwrite this slot and may resize the list.
    const T old = At(mine, slot, none);
    if (old == value) return result;
    for (int a = 0; a < InputBindings::kActionCount; ++a) {
        const auto other = static_cast<InputBindings::Action>(a);
        std::vector<T>& theirs = list(table, other);
        for (size_t i = 0; i < theirs.size(); ++i) {
            if (theirs[i] != value) continue;
            // The previous holder gets the old source in exchange. With Jump {Space} and Attack
            // {C}, binding C to Jump's slot 0 gives Attack {Space} and Jump {C}; binding it to
            // Jump's empty slot 1 leaves Attack with {}.
            Put(theirs, i, old, none);
            result.swapped = true;
            result.other = other;
            result.otherSlot = i;
            result.otherEmpty = AllEmpty(theirs, none);
            break;
        }
        if (result.swapped) break;
    }
    // Must come after the exchange, because `theirs` can be this same list: binding A to slot 0 of
    // {Left, A} first gives {Left, Left}, then {A, Left}.
    Put(mine, slot, value, none);
    return result;
}

// Passed as function pointers to Bind, ReadTable and WriteTable to choose the list. They need a
// non-const table.
std::vector<engine::KeyCode>& KeysOf(InputBindings& t, InputBindings::Action a) {
    return t.Get(a).keys;
}
std::vector<engine::GamepadButton>& PadOf(InputBindings& t, InputBindings::Action a) {
    return t.Get(a).gamepadButtons;
}

std::optional<InputBindings::Action> ActionNamed(std::string_view name) {
    for (int a = 0; a < InputBindings::kActionCount; ++a) {
        if (kButtonNames[static_cast<size_t>(a)] == name) return static_cast<InputBindings::Action>(a);
    }
    return std::nullopt;
}

// Reads one table (keys or pad) from text; `parse` gives the source of a word, nothing when unknown.
template <class T, class Parse>
bool ReadTable(InputBindings& table, std::string_view text, T none, Parse parse,
               std::vector<T>& (*list)(InputBindings&, InputBindings::Action)) {
    // Malformed text returns before the table is touched. After that each entry stands alone: a
    // bad one makes the result false, yet the good ones are still applied.
    const auto entries = engine::BindingText::Parse(text);
    if (!entries) return false;
    bool ok = true;
    for (const engine::BindingText::Entry& e : *entries) {
        const auto action = ActionNamed(e.name);
        if (!action) continue;  // an action of a later version: nothing to apply it to
        std::vector<T> sources;
        // An entry with more than kSlots words is rejected whole rather than cut short.
        bool good = e.sources.size() <= InputBindings::kSlots;
        for (const std::string& word : e.sources) {
            if (word == kEmptySlot) {
                sources.push_back(none);
            } else if (const std::optional<T> v = parse(word)) {
                // The same source twice within one entry spoils it; repeated empty slots are fine.
                good = good && std::find(sources.begin(), sources.end(), *v) == sources.end();
                sources.push_back(*v);
            } else {
                good = false;
            }
        }
        if (!good) {
            ok = false;
            continue;
        }
        // Same trimmed form as Put leaves: "C -" is kept as {C}, while "- C" stays {none, C}.
        while (!sources.empty() && sources.back() == none)
            sources.pop_back();
        list(table, *action) = std::move(sources);
    }
    return ok;
}

template <class T, class Name>
std::string WriteTable(const InputBindings& table, T none, Name name,
                       std::vector<T>& (*list)(InputBindings&, InputBindings::Action)) {
    // The accessors take a non-const table, so the lists are read from a copy.
    InputBindings copy = table;
    std::vector<engine::BindingText::Entry> entries;
    for (int a = 0; a < InputBindings::kActionCount; ++a) {
        const auto action = static_cast<InputBindings::Action>(a);
        // An action without sources gets an entry too; ReadTable turns an entry without words into
        // an empty list instead of keeping the default.
        engine::BindingText::Entry e{std::string(InputBindings::ButtonName(action)), {}};
        for (T v : list(copy, action))
            e.sources.emplace_back(v == none ? kEmptySlot : name(v));
        entries.push_back(std::move(e));
    }
    return engine::BindingText::Write(entries);
}

}  // namespace

std::string_view InputBindings::Caption(Action action) {
    const auto i = static_cast<size_t>(action);
    return i < kCaptions.size() ? kCaptions[i] : std::string_view{};
}

InputBindings::Rebound InputBindings::BindKey(Action action, size_t slot, engine::KeyCode key) {
    return Bind(*this, action, slot, key, kNoKey, &KeysOf);
}

InputBindings::Rebound InputBindings::BindGamepad(Action action, size_t slot, engine::GamepadButton button) {
    return Bind(*this, action, slot, button, kNoButton, &PadOf);
}

engine::KeyCode InputBindings::KeyAt(Action action, size_t slot) const {
    return At(Get(action).keys, slot, kNoKey);
}

engine::GamepadButton InputBindings::GamepadAt(Action action, size_t slot) const {
    return At(Get(action).gamepadButtons, slot, kNoButton);
}

std::string InputBindings::KeysText() const {
    return WriteTable(
        *this, kNoKey, [](engine::KeyCode k) { return engine::KeyName(k); }, &KeysOf);
}

std::string InputBindings::GamepadText() const {
    return WriteTable(
        *this, kNoButton, [](engine::GamepadButton b) { return engine::GamepadButtonName(b); }, &PadOf);
}

bool InputBindings::ReadKeys(std::string_view text) {
    const auto parse = [](const std::string& w) -> std::optional<engine::KeyCode> {
        return engine::KeyCodeFromName(w);
    };
    return ReadTable(*this, text, kNoKey, parse, &KeysOf);
}

bool InputBindings::ReadGamepad(std::string_view text) {
    const auto parse = [](const std::string& w) { return engine::GamepadButtonFromName(w); };
    return ReadTable(*this, text, kNoButton, parse, &PadOf);
}

InputBindings InputBindings::Stored() {
    // Reading over the defaults means an action absent from the stored text keeps its default
    // sources.
    InputBindings b = Defaults();
    using engine::Prefs;
    if (Prefs::HasKey(kKeysPref) && !b.ReadKeys(Prefs::GetString(kKeysPref)))
        engine::Log::Warning(
            std::string("[Input] the stored keys are damaged; the defaults stand in\n <value>: ") +
            Prefs::GetString(kKeysPref));
    if (Prefs::HasKey(kGamepadPref) && !b.ReadGamepad(Prefs::GetString(kGamepadPref)))
        engine::Log::Warning(
            std::string("[Input] the stored pad buttons are damaged; the defaults stand in\n <value>: ") +
            Prefs::GetString(kGamepadPref));
    return b;
}

// The stick and its dead zone are not written, so Stored returns them at their initial values.
void InputBindings::Store() const {
    engine::Prefs::SetString(kKeysPref, KeysText());
    engine::Prefs::SetString(kGamepadPref, GamepadText());
    engine::Prefs::Save();
}

std::string_view InputBindings::ButtonName(Action action) {
    const auto i = static_cast<size_t>(action);
    return i < kButtonNames.size() ? kButtonNames[i] : std::string_view{};
}

// Give no list more than kSlots sources: WriteTable would write them all and ReadTable would then
// reject the entry.
InputBindings InputBindings::Defaults() {
    using engine::GamepadButton;
    using engine::KeyCode;
    InputBindings b;
    // Order matters across this line and the next, since Apply pairs by index: the two arrows
    // together, then A with D.
    b.Get(Action::Left) = {{KeyCode::Left, KeyCode::A}, {GamepadButton::DpadLeft}};
    b.Get(Action::Right) = {{KeyCode::Right, KeyCode::D}, {GamepadButton::DpadRight}};
    b.Get(Action::Jump) = {{KeyCode::Space}, {GamepadButton::South}};
    b.Get(Action::Attack) = {{KeyCode::C}, {GamepadButton::West}};
    b.Get(Action::Dash) = {{KeyCode::X}, {GamepadButton::East, GamepadButton::RightShoulder}};
    b.Get(Action::Pause) = {{KeyCode::Escape}, {GamepadButton::Start}};
    b.Get(Action::NextSkin) = {{KeyCode::Tab}, {}};
    b.Get(Action::UseSword) = {{KeyCode::Alpha1}, {GamepadButton::LeftShoulder}};
    b.Get(Action::UseBow) = {{KeyCode::Alpha2}, {GamepadButton::North}};
    return b;
}

void InputBindings::Apply() const {
    using engine::Input;
    // Has to run first, as it would wipe anything bound before it.
    Input::ClearBindings();

    // Steering: the i-th left source pairs with the i-th right one (both held read 0); a source
    // without a partner pairs with nothing.
    const Sources& left = Get(Action::Left);
    const Sources& right = Get(Action::Right);
    // Runs to the longer list: left {Left, A} with right {Right} binds the pairs (Left, Right) and
    // (A, None).
    for (size_t i = 0; i < std::max(left.keys.size(), right.keys.size()); ++i) {
        Input::BindAxisKeys(kHorizontal, At(left.keys, i, engine::KeyCode::None),
                            At(right.keys, i, engine::KeyCode::None));
    }
    for (size_t i = 0; i < std::max(left.gamepadButtons.size(), right.gamepadButtons.size()); ++i) {
        Input::BindAxisGamepadButtons(kHorizontal, At(left.gamepadButtons, i, engine::GamepadButton::Count),
                                      At(right.gamepadButtons, i, engine::GamepadButton::Count));
    }
    Input::BindAxisGamepad(kHorizontal, stick, stickDeadZone);
    // The sign picks the side of the axis that presses the button: -1 for left, 1 for right.
    Input::BindButtonAxis(ButtonName(Action::Left), kHorizontal, -1);
    Input::BindButtonAxis(ButtonName(Action::Right), kHorizontal, 1);

    for (int a = 0; a < kActionCount; ++a) {
        const auto action = static_cast<Action>(a);
        // Steering sources already reach their buttons through the axis above.
        if (action == Action::Left || action == Action::Right) continue;
        for (engine::KeyCode k : Get(action).keys)
            if (k != kNoKey) Input::BindButtonKey(ButtonName(action), k);
        for (engine::GamepadButton g : Get(action).gamepadButtons)
            if (g != kNoButton) Input::BindButtonGamepad(ButtonName(action), g);
    }
}

void RegisterInputBindings() {
    InputBindings::Stored().Apply();
}

}  // namespace game::content

/*
 * Turns queued input events into a per-frame picture of keys, mouse, touches, gamepad and named
 * controls. Events are only appended to a list when they arrive; BeginFrame, which has to run
 * before a frame's reads, clears the old edges, applies the list, runs the polls and then works
 * out the named buttons. A source takes at most one press or release per frame: a second one is
 * carried to the next frame together with that source's later events, so a quick tap is still
 * seen. The getters read one shared State.
 */
#include "platform/input/input.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace engine {
namespace {

// The pointer id that stands for the mouse; ApplyPointer treats other ids as fingers.
constexpr int kMouseId = -1;
constexpr int kMouseButtonCount = 3;
constexpr int kDefaultScreenWidth = 1920;
constexpr int kDefaultScreenHeight = 1080;
// A stick pushed this far counts as the player using the gamepad (below it is resting noise).
constexpr float kGamepadActivity = 0.5f;

// Held state of one source plus its edges of the current frame.
struct SourceState {
    bool held = false;
    bool down = false;
    bool up = false;
    // True once the source has used up its one edge of this frame; Change then refuses another
    // until StartFrame clears it.
    bool ChangedThisFrame() const { return down || up; }
    void ClearEdges() { down = up = false; }
};

enum class EventKind {
    Key,
    MouseButton,
    PointerDown,
    PointerMove,
    PointerUp,
    GamepadButton,
    GamepadAxis,
    GamepadConnected,
    VirtualButton,
    VirtualAxis,
};

// One queued input. Which fields count depends on `kind`: `down` also says connected or not for
// GamepadConnected, and `value` is read for the two axis kinds.
struct Event {
    EventKind kind;
    int id = 0;  // key code, mouse button, pointer id, gamepad button or axis
    bool down = false;
    Vec2 position;
    float value = 0;
    std::string name;  // virtual button or axis
};

// What one event changes, for keeping the events of one source in order across frames.
struct SourceId {
    int category = -1;  // -1: the event changes no per-frame edge and is never held back
    int id = 0;
    std::string name;
    bool operator==(const SourceId&) const = default;
};

struct TouchRecord {
    int fingerId;
    Vec2 position;
    TouchPhase phase;
};

// Lets an axis work as a button: held while the axis value times `direction` is above 0, so a
// direction of -1 picks the negative side.
struct AxisDirection {
    std::string axis;
    float direction;
};

// The sources bound to one named button. UpdateButtons merges them into `state`, the part that
// GetButton and its Down and Up forms read.
struct ButtonRecord {
    std::vector<KeyCode> keys;
    std::vector<GamepadButton> gamepadButtons;
    std::vector<AxisDirection> axes;
    // Follows SetVirtualButton. It has edges of its own so that a virtual press and release in one
    // frame are spread over two, like those of a key.
    SourceState virtualState;
    SourceState state;  // the button as a whole
};

struct KeyPair {
    KeyCode negative, positive;
};
struct GamepadAxisBinding {
    GamepadAxis axis;
    float deadZone;
};
struct GamepadButtonPair {
    GamepadButton negative, positive;
};

// The sources bound to one named axis. No result is stored here: AxisValue goes through the
// sources at each read.
struct AxisRecord {
    std::vector<KeyPair> keyPairs;
    std::vector<GamepadAxisBinding> gamepadAxes;
    std::vector<GamepadButtonPair> gamepadPairs;
    float virtualValue = 0;
};

// What Reset throws away: bindings, polls and waiting events as well as the device state.
struct State {
    Vec2 queuedScroll;  // wheel movement since the last frame
    Vec2 frameScroll;   // wheel movement read this frame
    std::array<SourceState, kKeyCodeCount> keys{};
    std::array<SourceState, kMouseButtonCount> mouseButtons{};
    Vec2 mousePosition;
    std::vector<TouchRecord> touches;
    std::vector<Pointer> pointers;
    std::array<SourceState, kGamepadButtonCount> gamepadButtons{};
    std::array<float, kGamepadAxisCount> gamepadAxes{};
    bool gamepadConnected = false;
    InputDevice lastDevice = InputDevice::Keyboard;
    GamepadStyle gamepadStyle = GamepadStyle::Xbox;
    int screenWidth = kDefaultScreenWidth;
    int screenHeight = kDefaultScreenHeight;
    // std::less<> allows a lookup by string_view without building a string. Map nodes stay in
    // place on insert, so a reference to a record survives the adding of other names.
    std::map<std::string, ButtonRecord, std::less<>> buttons;
    std::map<std::string, AxisRecord, std::less<>> axes;
    std::vector<Event> queued;           // arrived since the last BeginFrame
    std::vector<Event> carried;          // held back from the last BeginFrame, older than `queued`
    std::vector<Event> applying, extra;  // ApplyEvents' scratch
    std::vector<SourceId> blocked;
    std::vector<std::pair<int, std::function<void()>>> polls;
    // Named buttons read released and axes 0 while set (a full-screen advert is up).
    bool controlsHeld = false;
};

// Outside State so that a handle kept across a Reset never names a later poll.
int lastPoll = 0;

// Built on first use, so bindings can be added before the first BeginFrame.
State& S() {
    static State state;
    return state;
}

// Limits a value to -1..1: 1.5 becomes 1. NaN and infinities become 0, so they cannot reach the
// comparisons in AxisValue.
float Clamp11(float v) {
    return std::isfinite(v) ? math::Clamp(v, -1.0f, 1.0f) : 0.0f;
}

// The unsigned cast turns a negative value into a huge index, so one comparison refuses both ends:
// with N = 3, both -1 and 3 give null.
template <class Enum, size_t N>
SourceState* Find(std::array<SourceState, N>& states, Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < N ? &states[index] : nullptr;
}

// Creates the record when the name is new, so that a binding and a virtual press can come in
// either order. Reads go through FindButton instead, which adds nothing for an unknown name.
ButtonRecord& Button(std::string_view name) {
    auto& buttons = S().buttons;
    auto it = buttons.find(name);
    if (it == buttons.end()) it = buttons.emplace(std::string(name), ButtonRecord{}).first;
    return it->second;
}

AxisRecord& Axis(std::string_view name) {
    auto& axes = S().axes;
    auto it = axes.find(name);
    if (it == axes.end()) it = axes.emplace(std::string(name), AxisRecord{}).first;
    return it->second;
}

const ButtonRecord* FindButton(std::string_view name) {
    auto it = S().buttons.find(name);
    return it == S().buttons.end() ? nullptr : &it->second;
}

TouchRecord* FindTouch(int fingerId) {
    for (TouchRecord& t : S().touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

// Events with equal ids have to keep their order when one of them is held back. Both axis kinds
// and GamepadConnected give the default id, because Apply accepts them at once.
SourceId SourceOf(const Event& e) {
    // Counts from 0, so no category equals the -1 of an untracked event.
    enum { kKey, kMouse, kFinger, kPad, kVirtual };
    switch (e.kind) {
        case EventKind::Key:
            return {kKey, e.id, {}};
        case EventKind::MouseButton:
            return {kMouse, e.id, {}};
        case EventKind::PointerDown:
        case EventKind::PointerMove:
        case EventKind::PointerUp:
            // The mouse pointer shares its id with mouse button 0, since both change
            // mouseButtons[0]. A mouse move shares it too and so waits behind a release that was
            // held back.
            return e.id == kMouseId ? SourceId{kMouse, 0, {}} : SourceId{kFinger, e.id, {}};
        case EventKind::GamepadButton:
            return {kPad, e.id, {}};
        case EventKind::VirtualButton:
            return {kVirtual, 0, e.name};
        default:
            return {};
    }
}

// Sets a source held or released. False when the source already changed this frame and this
// would change it again: the caller keeps the event for the next frame.
bool Change(SourceState& s, bool down) {
    // A repeated press of a held source, such as key repeat, is used up here without a new edge.
    if (s.held == down) return true;
    // Press and release in the same frame: the press sets `down`, the release is refused here and
    // comes back in the next frame, where it sets `up`.
    if (s.ChangedThisFrame()) return false;
    s.held = down;
    (down ? s.down : s.up) = true;
    return true;
}

// The mouse is tracked as button 0 plus a position, each finger as a TouchRecord that goes from
// Began through Stationary or Moved to Ended. False means the event has to wait, as with Change.
bool ApplyPointer(const Event& e) {
    State& st = S();
    if (e.id == kMouseId) {
        if (e.kind == EventKind::PointerMove) {
            st.mousePosition = e.position;
            return true;
        }
        // The position is taken over only once the button change is accepted, so a release that
        // waits doesn't move the pointer early.
        if (!Change(st.mouseButtons[0], e.kind == EventKind::PointerDown)) return false;
        st.mousePosition = e.position;
        return true;
    }
    TouchRecord* t = FindTouch(e.id);
    switch (e.kind) {
        case EventKind::PointerDown:
            if (t == nullptr) {
                st.touches.push_back({e.id, e.position, TouchPhase::Began});
            } else if (t->phase == TouchPhase::Ended) {
                return false;  // lifted this frame; the new touch begins next frame
            } else {
                t->position = e.position;  // a second down without an up: the same finger
            }
            return true;
        case EventKind::PointerMove:
            if (t != nullptr && t->phase != TouchPhase::Ended) {
                // A touch that began this frame stays Began even if it moves, so readers don't
                // miss its start; only the position is updated.
                if (t->phase == TouchPhase::Stationary && !(t->position == e.position))
                    t->phase = TouchPhase::Moved;
                t->position = e.position;
            }
            return true;
        default:
            // A lift of an unknown or already lifted finger is dropped, not kept; otherwise it
            // would be carried from frame to frame.
            if (t == nullptr || t->phase == TouchPhase::Ended) return true;
            if (t->phase == TouchPhase::Began) return false;  // began this frame; lifts next frame
            t->position = e.position;
            t->phase = TouchPhase::Ended;
            return true;
    }
}

// Applies one event; false when it has to wait for the next frame.
bool Apply(const Event& e, std::vector<Event>& insertAfter) {
    State& st = S();
    switch (e.kind) {
        case EventKind::Key: {
            SourceState* s = Find(st.keys, e.id);
            if (s == nullptr || e.id == static_cast<int>(KeyCode::None)) return true;  // None is never held
            // Only a press switches the device. Letting go of a key after picking up the gamepad
            // leaves the gamepad prompts in place.
            if (e.down) st.lastDevice = InputDevice::Keyboard;
            return Change(*s, e.down);
        }
        case EventKind::MouseButton:
            st.lastDevice = InputDevice::Mouse;
            // A button number out of range counts as handled, so it is dropped here and not
            // carried over.
            return e.id < 0 || e.id >= kMouseButtonCount ||
                   Change(st.mouseButtons[static_cast<size_t>(e.id)], e.down);
        case EventKind::PointerDown:
        case EventKind::PointerMove:
        case EventKind::PointerUp:
            st.lastDevice = e.id == kMouseId ? InputDevice::Mouse : InputDevice::Touch;
            return ApplyPointer(e);
        case EventKind::GamepadButton: {
            SourceState* s = Find(st.gamepadButtons, e.id);
            if (s == nullptr) return true;
            if (e.down) st.lastDevice = InputDevice::Gamepad;
            return Change(*s, e.down);
        }
        case EventKind::GamepadAxis:
            if (e.id >= 0 && e.id < kGamepadAxisCount) st.gamepadAxes[static_cast<size_t>(e.id)] = e.value;
            // A smaller value is still stored above; it just doesn't make the gamepad the last
            // device.
            if (std::fabs(e.value) >= kGamepadActivity) st.lastDevice = InputDevice::Gamepad;
            return true;
        case EventKind::GamepadConnected:
            st.gamepadConnected = e.down;
            if (!e.down) {
                // The pad sends no releases once unplugged: release its buttons in order here.
                if (st.lastDevice == InputDevice::Gamepad) st.lastDevice = InputDevice::Keyboard;
                st.gamepadAxes.fill(0);
                // The releases go through ApplyEvents as ordinary events, so each gives an `up`
                // edge. Clearing `held` directly would lose that edge.
                for (int b = 0; b < kGamepadButtonCount; ++b) {
                    if (st.gamepadButtons[static_cast<size_t>(b)].held)
                        insertAfter.push_back({EventKind::GamepadButton, b, false, {}, 0, {}});
                }
            }
            return true;
        case EventKind::VirtualButton:
            return Change(Button(e.name).virtualState, e.down);
        case EventKind::VirtualAxis:
            Axis(e.name).virtualValue = e.value;
            return true;
    }
    return true;
}

// Has to run before ApplyEvents: Change refuses a source whose edges are still set. The `state` of
// named buttons is left alone, since UpdateButtons compares against it.
void StartFrame() {
    State& st = S();
    for (SourceState& s : st.keys)
        s.ClearEdges();
    for (SourceState& s : st.mouseButtons)
        s.ClearEdges();
    for (SourceState& s : st.gamepadButtons)
        s.ClearEdges();
    for (auto& [name, b] : st.buttons)
        b.virtualState.ClearEdges();
    // Lifted touches are removed only now, so that readers had a whole frame to see the Ended
    // phase.
    std::erase_if(st.touches, [](const TouchRecord& t) { return t.phase == TouchPhase::Ended; });
    for (TouchRecord& t : st.touches)
        t.phase = TouchPhase::Stationary;
}

// Works through the waiting events in order and puts those that can't be applied yet into
// `carried`. BeginFrame may call it twice; the edges of the first pass still stand in the second,
// so a held-back release is refused again.
void ApplyEvents() {
    State& st = S();
    // Lists kept in the state, so that a frame with input allocates nothing once they have grown.
    std::vector<Event>& events = st.applying;
    events.clear();
    // Carried events come first because they are older than those in `queued`.
    events.insert(events.end(), std::make_move_iterator(st.carried.begin()),
                  std::make_move_iterator(st.carried.end()));
    st.carried.clear();
    events.insert(events.end(), std::make_move_iterator(st.queued.begin()),
                  std::make_move_iterator(st.queued.end()));
    st.queued.clear();

    // Sources with an event held back: their later events wait too, so their order is kept.
    std::vector<SourceId>& blocked = st.blocked;
    blocked.clear();
    std::vector<Event>& extra = st.extra;
    // The size is read anew each round, since an unplugged gamepad inserts its button releases
    // into this list.
    for (size_t i = 0; i < events.size(); ++i) {
        const SourceId source = SourceOf(events[i]);
        const bool tracked = source.category >= 0;
        bool held = false;
        if (tracked) {
            for (const SourceId& b : blocked)
                held = held || b == source;
        }
        if (!held) {
            extra.clear();
            held = !Apply(events[i], extra);
            // Apply fills a separate list because growing `events` during the call would
            // invalidate its reference to events[i]. Placed directly behind the unplug, the
            // releases meet the same blocked test, so a button pressed this frame is released in
            // the next.
            events.insert(events.begin() + static_cast<std::ptrdiff_t>(i) + 1, extra.begin(), extra.end());
            // For keys down, up, down in one frame: the first press applies, the release is
            // refused and blocks the key, and the second press waits behind it. They take effect
            // over three frames.
            if (held && tracked) blocked.push_back(source);
        }
        if (held) st.carried.push_back(std::move(events[i]));
    }
    events.clear();
}

float AxisValue(std::string_view name);

// Merges the sources of each named button and takes the edges from the change of the merged
// result. With Space and a pad button on one name, pressing the second while the first is held
// gives no new `down`, and `up` comes when the last is let go.
void UpdateButtons() {
    State& st = S();
    for (auto& [name, b] : st.buttons) {
        bool held = b.virtualState.held;
        for (KeyCode k : b.keys)
            held = held || st.keys[static_cast<size_t>(k)].held;
        for (GamepadButton g : b.gamepadButtons)
            held = held || st.gamepadButtons[static_cast<size_t>(g)].held;
        // Uses AxisValue and not GetAxis, so the button keeps following its axis while controls
        // are held.
        for (const AxisDirection& a : b.axes)
            held = held || AxisValue(a.axis) * a.direction > 0;
        b.state.down = held && !b.state.held;
        b.state.up = !held && b.state.held;
        b.state.held = held;
    }
}

// Rebuilds the list from scratch: the mouse first, if present, then the touches in the order they
// began.
void UpdatePointers() {
    State& st = S();
    st.pointers.clear();
    const SourceState& primary = st.mouseButtons[0];
    // The mouse is a pointer only while its primary button is held, plus the frame of the release.
    // Mere hovering gives no entry.
    if (primary.held || primary.up)
        st.pointers.push_back({kMouseId, st.mousePosition, primary.down, primary.up});
    for (const TouchRecord& t : st.touches) {
        st.pointers.push_back(
            {t.fingerId, t.position, t.phase == TouchPhase::Began, t.phase == TouchPhase::Ended});
    }
}

bool KeyHeld(KeyCode k) {
    const SourceState* s = Find(S().keys, k);
    return s != nullptr && s->held;
}

bool PadHeld(GamepadButton b) {
    const SourceState* s = Find(S().gamepadButtons, b);
    return s != nullptr && s->held;
}

// Both sides held cancel out to 0.
float Pair(bool negative, bool positive) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

// Rescales what lies beyond the dead zone so that the value starts from 0 at its edge and still
// reaches 1. With a dead zone of 0.2, 0.6 becomes 0.4 / 0.8 = 0.5, and -0.6 becomes -0.5.
float DeadZoned(float v, float deadZone) {
    const float m = std::fabs(v);
    if (m <= deadZone) return 0;
    // Keeps the divisor below from being zero or negative.
    if (deadZone >= 1) return 0;
    return std::copysign(std::min(1.0f, (m - deadZone) / (1 - deadZone)), v);
}

// The axis as its sources give it, held controls or not.
float AxisValue(std::string_view name) {
    const State& st = S();
    auto it = st.axes.find(name);
    if (it == st.axes.end()) return 0;
    const AxisRecord& a = it->second;
    // The source with the largest magnitude wins and values aren't added up: a key pair at -1
    // beats a stick at 0.5. On a tie the earlier one stays, in the order key pairs, sticks, pad
    // button pairs, virtual value.
    float best = 0;
    auto consider = [&best](float v) {
        if (std::fabs(v) > std::fabs(best)) best = v;
    };
    for (const KeyPair& p : a.keyPairs)
        consider(Pair(KeyHeld(p.negative), KeyHeld(p.positive)));
    for (const GamepadAxisBinding& g : a.gamepadAxes)
        consider(DeadZoned(Input::GetGamepadAxis(g.axis), g.deadZone));
    for (const GamepadButtonPair& p : a.gamepadPairs)
        consider(Pair(PadHeld(p.negative), PadHeld(p.positive)));
    consider(a.virtualValue);
    return best;
}

const SourceState* Mouse(int button) {
    if (button < 0 || button >= kMouseButtonCount) return nullptr;
    return &S().mouseButtons[static_cast<size_t>(button)];
}

void Queue(Event e) {
    S().queued.push_back(std::move(e));
}

}  // namespace

// The order matters: edges are cleared before events are applied, polls see this frame's keys and
// pointers, and named buttons come last so that they include what the polls set. During a poll,
// GetButton therefore still gives the previous frame's result.
void Input::BeginFrame() {
    S().frameScroll = S().queuedScroll;
    S().queuedScroll = {};
    StartFrame();
    ApplyEvents();
    UpdatePointers();
    if (!S().polls.empty()) {
        // By index: a poll may add or remove polls.
        for (size_t i = 0; i < S().polls.size(); ++i) {
            // A copy: the poll may remove itself while it runs.
            const std::function<void()> poll = S().polls[i].second;
            poll();
        }
        // Only the polls' virtual input is new; what was held back stays held back.
        ApplyEvents();
    }
    UpdateButtons();
}

// Masks named buttons and axes only when they are read; tracking goes on underneath. A button
// pressed in an earlier frame of the hold and still down afterwards reads as held, without a
// GetButtonDown.
void Input::SetControlsHeld(bool held) {
    S().controlsHeld = held;
}

bool Input::ControlsHeld() {
    return S().controlsHeld;
}

// Drops bindings and polls too, so they have to be set up again. Poll handles go on counting from
// `lastPoll`.
void Input::Reset() {
    S() = State{};
}

// Movements add up until the next BeginFrame: three steps of 1 read as 3. A value that isn't
// finite is dropped, as it would spoil the whole sum.
void Input::QueueMouseScroll(Vec2 delta) {
    if (std::isfinite(delta.x) && std::isfinite(delta.y)) S().queuedScroll += delta;
}

Vec2 Input::MouseScrollDelta() {
    return S().frameScroll;
}

bool Input::GetKey(KeyCode key) {
    return KeyHeld(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const SourceState* s = Find(S().keys, key);
    return s != nullptr && s->down;
}

bool Input::GetKeyUp(KeyCode key) {
    const SourceState* s = Find(S().keys, key);
    return s != nullptr && s->up;
}

// Covers keys, mouse buttons and gamepad buttons. New touches and virtual buttons don't count, and
// SetControlsHeld has no effect on it.
bool Input::AnyKeyDown() {
    const State& st = S();
    auto anyDown = [](const auto& states) {
        for (const SourceState& s : states) {
            if (s.down) return true;
        }
        return false;
    };
    return anyDown(st.keys) || anyDown(st.mouseButtons) || anyDown(st.gamepadButtons);
}

bool Input::GetButton(std::string_view name) {
    const ButtonRecord* b = FindButton(name);
    return b != nullptr && b->state.held && !S().controlsHeld;
}

bool Input::GetButtonDown(std::string_view name) {
    const ButtonRecord* b = FindButton(name);
    return b != nullptr && b->state.down && !S().controlsHeld;
}

bool Input::GetButtonUp(std::string_view name) {
    const ButtonRecord* b = FindButton(name);
    return b != nullptr && b->state.up && !S().controlsHeld;
}

float Input::GetAxis(std::string_view name) {
    return S().controlsHeld ? 0.0f : AxisValue(name);
}

// GetAxis does no smoothing, so there is no separate raw value.
float Input::GetAxisRaw(std::string_view name) {
    return GetAxis(name);
}

int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}

// Indexes the current list, where positions shift as touches end; follow one finger by its
// fingerId, not its index.
Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    const TouchRecord& t = touches[static_cast<size_t>(index)];
    return Touch{t.fingerId, t.position, t.phase};
}

Vec2 Input::MousePosition() {
    return S().mousePosition;
}

bool Input::GetMouseButton(int button) {
    const SourceState* s = Mouse(button);
    return s != nullptr && s->held;
}

bool Input::GetMouseButtonDown(int button) {
    const SourceState* s = Mouse(button);
    return s != nullptr && s->down;
}

bool Input::GetMouseButtonUp(int button) {
    const SourceState* s = Mouse(button);
    return s != nullptr && s->up;
}

// The list is rebuilt by BeginFrame, so copy an entry that is needed beyond this frame.
const std::vector<Pointer>& Input::Pointers() {
    return S().pointers;
}

bool Input::GetGamepadButton(GamepadButton button) {
    return PadHeld(button);
}

// The stored value without a dead zone; AxisValue applies the one given with each binding.
float Input::GetGamepadAxis(GamepadAxis axis) {
    const auto index = static_cast<size_t>(axis);
    return index < S().gamepadAxes.size() ? S().gamepadAxes[index] : 0.0f;
}

bool Input::GamepadConnected() {
    return S().gamepadConnected;
}

bool Input::LastDeviceWasGamepad() {
    return S().lastDevice == InputDevice::Gamepad;
}

InputDevice Input::LastDevice() {
    return S().lastDevice;
}

void Input::SetGamepadStyle(GamepadStyle style) {
    S().gamepadStyle = style;
}

GamepadStyle Input::GetGamepadStyle() {
    return S().gamepadStyle;
}

std::string_view Input::Prompt(KeyCode key, GamepadButton pad) {
    if (S().lastDevice == InputDevice::Gamepad) return GamepadButtonLabel(pad, S().gamepadStyle);
    return key == KeyCode::None ? std::string_view("-") : KeyName(key);
}

// Names the first usable binding in the order they were added. Touch and mouse players get the key
// name as well, since only the gamepad is told apart.
std::string_view Input::ButtonPrompt(std::string_view name) {
    const ButtonRecord* b = FindButton(name);
    if (b == nullptr) return "-";
    if (S().lastDevice == InputDevice::Gamepad) {
        for (GamepadButton g : b->gamepadButtons) {
            if (g != GamepadButton::Count) return GamepadButtonLabel(g, S().gamepadStyle);
        }
        return "-";
    }
    for (KeyCode k : b->keys) {
        if (k != KeyCode::None) return KeyName(k);
    }
    return "-";
}

void Input::SetScreenSize(int width, int height) {
    S().screenWidth = width;
    S().screenHeight = height;
}

int Input::ScreenWidth() {
    return S().screenWidth;
}

int Input::ScreenHeight() {
    return S().screenHeight;
}

void Input::QueueKey(KeyCode key, bool down) {
    Queue({EventKind::Key, static_cast<int>(key), down, {}, 0, {}});
}

void Input::QueuePointerDown(int id, Vec2 position) {
    Queue({EventKind::PointerDown, id, true, position, 0, {}});
}

void Input::QueuePointerMove(int id, Vec2 position) {
    Queue({EventKind::PointerMove, id, false, position, 0, {}});
}

void Input::QueuePointerUp(int id, Vec2 position) {
    Queue({EventKind::PointerUp, id, false, position, 0, {}});
}

void Input::QueueMouseButton(int button, bool down) {
    Queue({EventKind::MouseButton, button, down, {}, 0, {}});
}

void Input::QueueGamepadButton(GamepadButton button, bool down) {
    Queue({EventKind::GamepadButton, static_cast<int>(button), down, {}, 0, {}});
}

// These events are never held back, so of several values queued between two frames the last one
// counts.
void Input::QueueGamepadAxis(GamepadAxis axis, float value) {
    Queue({EventKind::GamepadAxis, static_cast<int>(axis), false, {}, Clamp11(value), {}});
}

// Goes through the queue like other input, so GamepadConnected changes at the next BeginFrame and
// not at once.
void Input::SetGamepadConnected(bool connected) {
    Queue({EventKind::GamepadConnected, 0, connected, {}, 0, {}});
}

// From a poll, this takes effect in the same frame through the second ApplyEvents; from elsewhere,
// at the next BeginFrame.
void Input::SetVirtualButton(std::string_view name, bool down) {
    Queue({EventKind::VirtualButton, 0, down, {}, 0, std::string(name)});
}

void Input::SetVirtualAxis(std::string_view name, float value) {
    Queue({EventKind::VirtualAxis, 0, false, {}, Clamp11(value), std::string(name)});
}

void Input::BindButtonKey(std::string_view name, KeyCode key) {
    if (Find(S().keys, key) != nullptr) Button(name).keys.push_back(key);
}

void Input::BindButtonGamepad(std::string_view name, GamepadButton button) {
    if (Find(S().gamepadButtons, button) != nullptr) Button(name).gamepadButtons.push_back(button);
}

// Values aren't checked here, because KeyHeld reads a key out of range as released. A pair can
// thus have only one working side.
void Input::BindAxisKeys(std::string_view name, KeyCode negative, KeyCode positive) {
    Axis(name).keyPairs.push_back({negative, positive});
}

void Input::BindAxisGamepad(std::string_view name, GamepadAxis axis, float deadZone) {
    Axis(name).gamepadAxes.push_back({axis, deadZone});
}

void Input::BindAxisGamepadButtons(std::string_view name, GamepadButton negative, GamepadButton positive) {
    Axis(name).gamepadPairs.push_back({negative, positive});
}

// A direction of 0 is refused, as its product could never be above 0. The axis is looked up by
// name each frame, so it may be bound later; until then it reads 0.
void Input::BindButtonAxis(std::string_view name, std::string_view axis, float direction) {
    if (direction != 0) Button(name).axes.push_back({std::string(axis), direction});
}

// Handles start at 1, so 0 can serve a caller as "no poll". A poll added by a running poll already
// runs in the same frame.
int Input::AddPoll(std::function<void()> poll) {
    S().polls.emplace_back(++lastPoll, std::move(poll));
    return lastPoll;
}

void Input::RemovePoll(int handle) {
    std::erase_if(S().polls, [handle](const auto& p) { return p.first == handle; });
}

// Empties the records but keeps them, with their virtual input and held state. If a held key is
// bound again to the same name before the next BeginFrame, the button stays held without a new
// `down`.
void Input::ClearBindings() {
    for (auto& [name, b] : S().buttons) {
        b.keys.clear();
        b.gamepadButtons.clear();
        b.axes.clear();
    }
    for (auto& [name, a] : S().axes) {
        a.keyPairs.clear();
        a.gamepadAxes.clear();
        a.gamepadPairs.clear();
    }
}

}  // namespace engine

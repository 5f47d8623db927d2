/*
 * Runs the layout editor on a working copy, layout_. Drags, toolbar buttons and keys change the
 * copy, each edit is clamped to the screen and Show redraws it, but only Done writes it to the
 * preferences. The toolbar and the keys act on the selected button, and pressing a button to drag
 * it selects it first. OnShow takes a pause ticket, which Hide or OnDisable gives back.
 */
#include "ui/desktop/touch_layout_frame.h"

#include <cmath>
#include <string>

#include "app/pause_stack.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_scope.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

namespace {

using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;

constexpr engine::Color kSelectedTint = engine::Color::FromRGBA8(255, 236, 190);
// Indexed like TouchLayout::kNames, so both lists must keep the same order.
constexpr const char* kCaptions[TouchLayout::kCount] = {"LEFT", "RIGHT", "JUMP", "ATTACK", "DASH"};

}  // namespace

void TouchLayoutFrame::Awake() {
    if (btn_Smaller) btn_Smaller->onClick.AddListener([this] { Resize(-scaleStep); });
    if (btn_Larger) btn_Larger->onClick.AddListener([this] { Resize(scaleStep); });
    if (btn_Reset) btn_Reset->onClick.AddListener([this] { ResetLayout(); });
    if (btn_Done) btn_Done->onClick.AddListener([this] { Done(); });
    // Cancel goes through Done as well, so leaving with a back press keeps the edits.
    if (auto* scope = GetComponent<engine::NavigationScope>())
        scope->onCancel.AddListener([this] { Done(); });
}

void TouchLayoutFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // Zero means no ticket is held; showing the editor again while it holds one takes no second
    // ticket.
    if (pauseTicket_ == 0) pauseTicket_ = PauseStack::Push(true);
    const engine::Vec2 screen = Screen();
    // The stored layout may come from a wider screen, so it is fitted to this one before it is
    // shown.
    layout_ = TouchLayout::Load().Clamped(screen.x, screen.y);
    dragPointer_ = -2;
    keysBefore_.fill(true);  // a key still held from opening the editor is not a press
    Select(0);
}

void TouchLayoutFrame::Hide(std::function<void()> onCompleted, bool instant) {
    FrameBase::Hide(std::move(onCompleted), instant);
    ReleasePause();
}

void TouchLayoutFrame::OnDisable() {
    // A scene change takes the editor with it: the pause must not outlive it.
    ReleasePause();
}

// Reached from both Hide and OnDisable; clearing the ticket keeps one ticket from being returned
// twice and lets the next OnShow take a new one.
void TouchLayoutFrame::ReleasePause() {
    PauseStack::Release(pauseTicket_);
    pauseTicket_ = 0;
}

engine::Vec2 TouchLayoutFrame::Screen() const {
    // Without an area these bounds stand in, so the clamping in OnShow still has a size to work
    // with.
    if (!area) return {1920, 1080};
    const engine::Rect r = area->rect();
    return {r.width, r.height};
}

// Needs area, which Update checks before any drag. Subtracting the rectangle's corner moves the
// origin to the lower left: with r.x at -960, a local x of -760 becomes 200.
engine::Vec2 TouchLayoutFrame::ToArea(engine::Vec2 screen) const {
    const engine::Rect r = area->rect();
    const engine::Vec2 local = area->ScreenToLocal(screen);
    return {local.x - r.x, local.y - r.y};
}

void TouchLayoutFrame::Select(int index) {
    // The remainder of a negative number is negative in C++, hence the added count: -1 becomes 4,
    // the last button, and 5 becomes 0.
    selected_ = ((index % TouchLayout::kCount) + TouchLayout::kCount) % TouchLayout::kCount;
    Show();
}

void TouchLayoutFrame::Resize(float step) {
    TouchLayout::Place& p = layout_.places[static_cast<size_t>(selected_)];
    // Rounding to hundredths stops float errors from piling up over many steps. Clamped then
    // limits the scale and pushes a button that grew over the edge back inside.
    p.scale = std::round((p.scale + step) * 100) / 100;
    const engine::Vec2 screen = Screen();
    layout_ = layout_.Clamped(screen.x, screen.y);
    Show();
}

void TouchLayoutFrame::ResetLayout() {
    // Changes the working copy only; the stored layout stays as it was until Done.
    const engine::Vec2 screen = Screen();
    layout_ = TouchLayout::Defaults().Clamped(screen.x, screen.y);
    Show();
}

void TouchLayoutFrame::Done() {
    // The values must be in the preference store before the store itself is saved on the next
    // line.
    layout_.Save();
    engine::Prefs::Save();
    Hide();
}

void TouchLayoutFrame::Show() {
    for (int i = 0; i < TouchLayout::kCount; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (buttons[k]) layout_.ApplyTo(buttons[k], i, glyphSize);
        if (faces[k]) faces[k]->SetTint(i == selected_ ? kSelectedTint : engine::Color::White());
        if (marks[k]) marks[k]->SetEnabled(i == selected_);
    }
    if (txt_Selected) {
        // Rounds instead of cutting, as a scale such as 1.15 may come out just under 115 when
        // multiplied.
        const int percent =
            static_cast<int>(std::lround(layout_.places[static_cast<size_t>(selected_)].scale * 100));
        txt_Selected->text = std::string(kCaptions[selected_]) + "  " + std::to_string(percent) + "%";
    }
    if (txt_Hint)
        txt_Hint->text = Input::LastDevice() == engine::InputDevice::Gamepad
                             ? "D-PAD MOVE  LB RB NEXT  LT RT SIZE"
                             : "ARROWS MOVE  TAB NEXT  - + SIZE";
}

void TouchLayoutFrame::Update() {
    if (!area) return;
    Drag();
    Keys();
}

// One pointer drags at a time: while dragPointer_ holds an id, the presses and moves of other
// pointers are skipped. The value -2 means no drag is running.
void TouchLayoutFrame::Drag() {
    const engine::Vec2 screen = Screen();
    for (const engine::Pointer& p : Input::Pointers()) {
        if (p.pressedThisFrame && dragPointer_ == -2) {
            // A press on the toolbar belongs to its controls, even where a layout button lies
            // beneath it.
            if (toolbar && toolbar->ContainsScreenPoint(p.position)) continue;
            // The topmost (last drawn) button under the pointer.
            for (int i = TouchLayout::kCount - 1; i >= 0; --i) {
                engine::RectTransform* b = buttons[static_cast<size_t>(i)];
                if (!b || !b->ContainsScreenPoint(p.position)) continue;
                dragPointer_ = p.id;
                // Keeps the distance between pointer and centre, so the button does not jump when
                // grabbed: a centre at 300 taken at 280 stays 20 ahead of the pointer.
                grabOffset_ = layout_.Centre(i, screen.x) - ToArea(p.position);
                Select(i);
                break;
            }
            continue;
        }
        if (p.id != dragPointer_) continue;
        layout_.SetCentre(selected_, ToArea(p.position) + grabOffset_, screen.x);
        layout_ = layout_.Clamped(screen.x, screen.y);
        Show();
        // Checked after the move, so the position at release still counts.
        if (p.releasedThisFrame) dragPointer_ = -2;
    }
    // The pointer left without a release (a window losing the mouse): let go.
    if (dragPointer_ != -2) {
        bool present = false;
        for (const engine::Pointer& p : Input::Pointers())
            present = present || p.id == dragPointer_;
        if (!present) dragPointer_ = -2;
    }
}

// The slots of the array are next, previous, smaller, larger, reset and done, and the tests on
// pressed rely on that order. These act once per press, while the movement further down repeats as
// long as a direction is held.
void TouchLayoutFrame::Keys() {
    // Presses, seen on their first frame only.
    const std::array<bool, 6> now{
        Input::GetKey(KeyCode::Tab) || Input::GetGamepadButton(GamepadButton::RightShoulder),
        Input::GetGamepadButton(GamepadButton::LeftShoulder),
        Input::GetKey(KeyCode::Minus) || Input::GetKey(KeyCode::KeypadMinus) ||
            Input::GetGamepadAxis(engine::GamepadAxis::TriggerLeft) > 0.5f,
        Input::GetKey(KeyCode::Equals) || Input::GetKey(KeyCode::KeypadPlus) ||
            Input::GetGamepadAxis(engine::GamepadAxis::TriggerRight) > 0.5f,
        Input::GetKey(KeyCode::R) || Input::GetGamepadButton(GamepadButton::North),
        Input::GetKey(KeyCode::Return) || Input::GetGamepadButton(GamepadButton::South)};
    std::array<bool, 6> pressed{};
    for (size_t i = 0; i < now.size(); ++i)
        pressed[i] = now[i] && !keysBefore_[i];
    // Stored before the actions run, because Done leaves the method early.
    keysBefore_ = now;
    if (pressed[0]) Select(selected_ + 1);
    if (pressed[1]) Select(selected_ - 1);
    if (pressed[2]) Resize(-scaleStep);
    if (pressed[3]) Resize(scaleStep);
    if (pressed[4]) ResetLayout();
    if (pressed[5]) {
        Done();
        return;
    }

    // Directions add up, so opposite keys cancel out and a held key joins the stick.
    engine::Vec2 dir{};
    if (Input::GetKey(KeyCode::Left) || Input::GetGamepadButton(GamepadButton::DpadLeft)) dir.x -= 1;
    if (Input::GetKey(KeyCode::Right) || Input::GetGamepadButton(GamepadButton::DpadRight)) dir.x += 1;
    if (Input::GetKey(KeyCode::Up) || Input::GetGamepadButton(GamepadButton::DpadUp)) dir.y += 1;
    if (Input::GetKey(KeyCode::Down) || Input::GetGamepadButton(GamepadButton::DpadDown)) dir.y -= 1;
    const float sx = Input::GetGamepadAxis(engine::GamepadAxis::LeftX);
    const float sy = Input::GetGamepadAxis(engine::GamepadAxis::LeftY);
    // Small deflections are ignored: 0.2 adds nothing, while 0.5 moves at half speed.
    if (std::fabs(sx) > 0.3f) dir.x += sx;
    if (std::fabs(sy) > 0.3f) dir.y -= sy;  // the stick's y grows downwards
    if (dir.x == 0 && dir.y == 0) return;
    const engine::Vec2 screen = Screen();
    // Unscaled time keeps the movement going while the editor holds its pause. A moveSpeed of 600
    // over a frame of 1/60 second would give 10 units.
    const float step = moveSpeed * engine::Time::unscaledDeltaTime();
    // Goes through screen coordinates so that a button crossing the middle is measured from its
    // new nearer side.
    layout_.SetCentre(selected_, layout_.Centre(selected_, screen.x) + dir * step, screen.x);
    layout_ = layout_.Clamped(screen.x, screen.y);
    Show();
}

}  // namespace game

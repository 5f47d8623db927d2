/*
 * Runs the rebinding table: a click on a cell starts a capture, Update polls the input until a
 * press, a cancel or the timeout, and Finish closes the capture and redraws the labels. captureRow
 * is the switch between the two states, with -1 meaning idle. The binding itself is left to the
 * model, whose returned text becomes the note. The overlay outlives its capture by a frame, so the
 * press that ended it does not also act on the table beneath.
 */
#include "ui/desktop/controls_frame.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/navigation_scope.h"
#include "platform/ui/text.h"
#include "ui/desktop/controls_model.h"

namespace game {
namespace {

using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;

// Splits a row into key and pad columns; a pad column becomes a model slot by subtracting
// kKeySlots, so column 3 is pad slot 1.
bool IsKeyColumn(int column) {
    return column < ControlsFrame::kKeySlots;
}

std::string Bracket(std::string_view prompt) {
    return "[" + std::string(prompt) + "]";
}

}  // namespace

// Constructor and destructor are defined here because the header only declares ControlsModel, and
// the unique_ptr needs the complete type to delete it.
ControlsFrame::ControlsFrame() = default;
ControlsFrame::~ControlsFrame() = default;

void ControlsFrame::Awake() {
    for (size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < kColumns; ++c) {
            engine::Button* cell = rows[r].cells[static_cast<size_t>(c)];
            const int row = static_cast<int>(r);
            if (cell) cell->onClick.AddListener([this, row, c] { BeginCapture(row, c); });
        }
    }
    if (btn_Reset) btn_Reset->onClick.AddListener([this] { ResetToDefaults(); });
    if (btn_Close) btn_Close->onClick.AddListener([this] { Hide(); });
    if (auto* scope = GetComponent<engine::NavigationScope>())
        scope->onCancel.AddListener([this] {
            // During a capture a cancel press belongs to UpdateCapture and must not close the
            // whole screen.
            if (!IsCapturing()) Hide();
        });
}

void ControlsFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (model) model->Reload();
    captureRow = -1;
    if (captureOverlay) captureOverlay->SetActive(false);
    ShowNote({});
    // No device has this value, so the next Update rewrites the hint.
    hintDevice = -1;
    Refresh();
}

// Drops a running capture without Finish, so no focus is moved on a frame that is going away;
// OnShow redraws the labels later.
void ControlsFrame::OnDisable() {
    captureRow = -1;
    if (captureOverlay) captureOverlay->SetActive(false);
}

void ControlsFrame::Refresh() {
    if (!model) return;
    // The smaller count wins, so neither an authored row without an action nor an action without a
    // row is indexed.
    const int count = std::min(static_cast<int>(rows.size()), model->RowCount());
    for (int r = 0; r < count; ++r) {
        Row& row = rows[static_cast<size_t>(r)];
        if (row.caption) row.caption->text = model->Caption(r);
        for (int c = 0; c < kColumns; ++c) {
            engine::Text* label = row.labels[static_cast<size_t>(c)];
            if (!label) continue;
            if (IsKeyColumn(c)) {
                const KeyCode k = model->Key(r, c);
                label->text = k == KeyCode::None ? "-" : std::string(engine::KeyName(k));
            } else {
                label->text = std::string(
                    engine::GamepadButtonLabel(model->Gamepad(r, c - kKeySlots), Input::GetGamepadStyle()));
            }
        }
    }
}

// Ignores a row or column outside the table or the model, which lets UpdateCapture and Finish
// index with the stored pair unchecked.
void ControlsFrame::BeginCapture(int row, int column) {
    if (!model || row < 0 || row >= static_cast<int>(rows.size()) || row >= model->RowCount() || column < 0 ||
        column >= kColumns)
        return;
    captureRow = row;
    captureColumn = column;
    captureFrame = engine::Time::frameCount();
    captureStarted = engine::Time::unscaledTime();
    captureEndFrame = -1;
    // Differs from every real count, so the countdown text is written on the first polled frame.
    captureSecondsShown = -1;
    // Buttons already down (the south button that chose the slot) count only once pressed again.
    for (int b = 0; b < engine::kGamepadButtonCount; ++b)
        padHeld[static_cast<size_t>(b)] = Input::GetGamepadButton(static_cast<GamepadButton>(b));
    if (engine::Text* label = rows[static_cast<size_t>(row)].labels[static_cast<size_t>(column)])
        label->text = "...";
    if (captureOverlay) captureOverlay->SetActive(true);
    if (txt_Capture)
        txt_Capture->text =
            (IsKeyColumn(column) ? keyCapturePrompt : padCapturePrompt) + " " + model->Caption(row);
    UpdateHint();
}

void ControlsFrame::CancelCapture() {
    if (IsCapturing()) Finish({});
}

// Needs a running capture, since captureRow indexes the table; the cell is fetched before the row
// is cleared. An empty message leaves the current note standing.
void ControlsFrame::Finish(const std::string& message) {
    engine::Button* cell = rows[static_cast<size_t>(captureRow)].cells[static_cast<size_t>(captureColumn)];
    captureRow = -1;
    captureEndFrame = engine::Time::frameCount();
    Refresh();
    if (!message.empty()) ShowNote(message);
    // The focus stays on the slot just edited, also when the overlay's scope goes.
    if (cell) {
        if (auto* scope = GetComponent<engine::NavigationScope>()) scope->firstSelected = cell;
        // Moves the focus only if something is selected already, so none is forced on a player who
        // has no selection.
        if (engine::Engine::Exists() && engine::EventSystem::Current().selected())
            engine::EventSystem::Current().SetSelected(cell);
    }
    UpdateHint();
}

void ControlsFrame::ResetToDefaults() {
    if (!model) return;
    // Ends the capture before the bindings change, so a waiting slot cannot bind over the restored
    // controls.
    CancelCapture();
    model->ResetToDefaults();
    Refresh();
    ShowNote(resetNote);
}

void ControlsFrame::ShowNote(const std::string& message) {
    note = message;
    // Real time, so the note also expires while game time stands still.
    noteUntil = engine::Time::unscaledTime() + noteSeconds;
    if (txt_Note) txt_Note->text = message;
}

void ControlsFrame::Update() {
    if (IsCapturing()) UpdateCapture();
    if (!IsCapturing() && captureOverlay && captureOverlay->activeSelf() &&
        engine::Time::frameCount() > captureEndFrame)
        captureOverlay->SetActive(false);
    // ShowNote empties the note, so this runs once per message.
    if (!note.empty() && engine::Time::unscaledTime() >= noteUntil) ShowNote({});
    if (static_cast<int>(Input::LastDevice()) != hintDevice) UpdateHint();
}

// The order of the tests sets the priority: timeout and Escape, then a pointer press, then the
// pad's Back, and only then a binding. Escape and Back therefore cannot be bound here.
void ControlsFrame::UpdateCapture() {
    // The press that chose the slot is not the one to bind.
    if (engine::Time::frameCount() == captureFrame) return;
    const float left = captureSeconds - (engine::Time::unscaledTime() - captureStarted);
    if (left <= 0 || Input::GetKeyDown(KeyCode::Escape)) {
        Finish({});
        return;
    }
    for (const engine::Pointer& p : Input::Pointers()) {
        if (p.pressedThisFrame) {
            Finish({});
            return;
        }
    }
    // The scan runs through all buttons even after a hit, to keep padHeld current. The
    // lowest-numbered new press wins, and a button held since the start counts once it has been
    // released and pressed again.
    GamepadButton pressed = GamepadButton::Count;
    for (int b = 0; b < engine::kGamepadButtonCount; ++b) {
        const bool held = Input::GetGamepadButton(static_cast<GamepadButton>(b));
        if (held && !padHeld[static_cast<size_t>(b)] && pressed == GamepadButton::Count)
            pressed = static_cast<GamepadButton>(b);
        padHeld[static_cast<size_t>(b)] = held;
    }
    if (pressed == GamepadButton::Back) {
        Finish({});
        return;
    }
    if (IsKeyColumn(captureColumn)) {
        for (int k = 1; k < engine::kKeyCodeCount; ++k) {
            if (Input::GetKeyDown(static_cast<KeyCode>(k))) {
                Finish(model->BindKey(captureRow, captureColumn, static_cast<KeyCode>(k)));
                return;
            }
        }
    } else if (pressed != GamepadButton::Count && pressed != GamepadButton::Guide) {
        // Guide, or a pad button pressed while a key is awaited, binds nothing and the wait goes
        // on.
        Finish(model->BindGamepad(captureRow, captureColumn - kKeySlots, pressed));
        return;
    }
    // Rewritten only when the whole seconds left change: no new text on most frames.
    const int seconds = static_cast<int>(left + 0.999f);
    // Adding 0.999 before the cut rounds up: 3.2 seconds left show as 4, and 0.5 as 1.
    if (txt_CaptureHint && seconds != captureSecondsShown) {
        captureSecondsShown = seconds;
        txt_CaptureHint->text =
            Bracket(engine::KeyName(KeyCode::Escape)) + " / " +
            Bracket(engine::GamepadButtonLabel(GamepadButton::Back, Input::GetGamepadStyle())) + " " +
            cancelCaption + "   " + std::to_string(seconds);
    }
}

void ControlsFrame::UpdateHint() {
    // Recorded before the early return; otherwise a screen without a hint text would come back
    // here every frame.
    hintDevice = static_cast<int>(Input::LastDevice());
    if (!txt_Hint) return;
    switch (Input::LastDevice()) {
        case engine::InputDevice::Mouse:
            txt_Hint->text = mouseHint;
            break;
        case engine::InputDevice::Touch:
            txt_Hint->text = touchHint;
            break;
        default:
            txt_Hint->text = Bracket(Input::Prompt(KeyCode::Return, GamepadButton::South)) + " " +
                             changeCaption + "\n" +
                             Bracket(Input::Prompt(KeyCode::Escape, GamepadButton::East)) + " " + backCaption;
            break;
    }
}

}  // namespace game

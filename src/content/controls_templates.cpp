/*
 * Builds the controls screen and the table of bindings behind it. One list of actions, kRows,
 * orders both sides: the builder lays out a line of cells per action, and StoredControls turns the
 * same row number back into that action. The frame is given the table as a ControlsModel and
 * addresses it by row and slot; a change edits the model's own copy, which then goes out to the
 * input layer and the store. RegisterControlsTemplates has to run before AddControlsFrames, which
 * looks the template up by name and adds nothing when it is absent.
 */
#include "content/controls_templates.h"

#include <array>
#include <memory>
#include <string>

#include "app/frame_manager.h"
#include "content/input_bindings.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_scope.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/desktop/controls_frame.h"
#include "ui/desktop/controls_model.h"
#include "ui/ingame/button_close.h"
#include "ui/widgets/ui_kit.h"

namespace game::content {
namespace {

using Action = InputBindings::Action;
using engine::RectTransform;
using engine::Vec2;
using K = UiKit;

// The actions the screen offers, top to bottom.
constexpr std::array<Action, 6> kRows{Action::Left,   Action::Right, Action::Jump,
                                      Action::Attack, Action::Dash,  Action::Pause};

// The screen's table over the stored bindings: every change is applied to the input layer and
// written to the preference store at once.
class StoredControls final : public ControlsModel {
  public:
    void Reload() override { table = InputBindings::Stored(); }
    int RowCount() const override { return static_cast<int>(kRows.size()); }
    std::string Caption(int row) const override { return std::string(InputBindings::Caption(At(row))); }
    engine::KeyCode Key(int row, int slot) const override {
        return table.KeyAt(At(row), static_cast<size_t>(slot));
    }
    engine::GamepadButton Gamepad(int row, int slot) const override {
        return table.GamepadAt(At(row), static_cast<size_t>(slot));
    }
    // The table is changed first and the note is written afterwards, so KeyAt on the other action
    // reads what the change left it with. An empty return means that there was no swap to tell
    // about.
    std::string BindKey(int row, int slot, engine::KeyCode key) override {
        const InputBindings::Rebound r = table.BindKey(At(row), static_cast<size_t>(slot), key);
        Commit();
        if (!r.swapped) return {};
        const engine::KeyCode back = table.KeyAt(r.other, r.otherSlot);
        return Note(engine::KeyName(key), r, back == engine::KeyCode::None ? "" : engine::KeyName(back),
                    "KEY");
    }
    // Works like BindKey, with GamepadButton::Count rather than KeyCode::None as the mark of an
    // empty slot. Both labels use the pad style read at this moment, so the note names the two
    // buttons in the same manner.
    std::string BindGamepad(int row, int slot, engine::GamepadButton button) override {
        const InputBindings::Rebound r = table.BindGamepad(At(row), static_cast<size_t>(slot), button);
        Commit();
        if (!r.swapped) return {};
        const engine::GamepadButton back = table.GamepadAt(r.other, r.otherSlot);
        const engine::GamepadStyle style = engine::Input::GetGamepadStyle();
        return Note(engine::GamepadButtonLabel(button, style), r,
                    back == engine::GamepadButton::Count ? "" : engine::GamepadButtonLabel(back, style),
                    "BUTTON");
    }
    // Goes through Commit like a single rebind, so the stored bindings are replaced too and a
    // later Reload does not bring the old ones back.
    void ResetToDefaults() override {
        table = InputBindings::Defaults();
        Commit();
    }

  private:
    // Rows wrap instead of reading past the array: with six actions, row 7 gives 7 % 6 = 1, which
    // is Action::Right. Slots are not wrapped; they reach the table as given.
    static Action At(int row) { return kRows[static_cast<size_t>(row) % kRows.size()]; }

    // The order of the tests matters: a replacement is named first, then an action left with
    // nothing, and the last line covers one that lost this source without being marked empty.
    static std::string Note(std::string_view moved, const InputBindings::Rebound& r, std::string_view back,
                            std::string_view what) {
        // The moved source shows in its new slot; the note says where the other action stands.
        const std::string other(InputBindings::Caption(r.other));
        if (!back.empty()) return other + " NOW HAS " + std::string(back);
        if (r.otherEmpty) return other + " HAS NO " + std::string(what) + " NOW";
        return std::string(moved) + " MOVED FROM " + other;
    }

    void Commit() {
        table.Apply();
        table.Store();
    }

    // Filled at construction, so the rows can be read before the first Reload.
    InputBindings table = InputBindings::Stored();
};

// Creates and wires the widgets without reading a binding: the cells start as "-", and the note,
// hint and prompt start empty.
engine::GameObject* BuildControlsFrame() {
    RectTransform* root = K::FrameRoot(std::string(ControlsFrame::kFrameName), true);
    auto* frame = root->gameObject()->AddComponent<ControlsFrame>();
    frame->model = std::make_unique<StoredControls>();
    RectTransform* panel = K::TitledPanel("Panel", root, {0, -20}, {1600, 820}, "CONTROLS");

    // Columns, panel centre x: the caption, two key slots (blue), two pad slots (green), then the
    // note, the hint and the buttons on the right.
    constexpr float kCaptionX = -640;
    // Key columns must come before pad columns, because the loop below tells them apart by
    // kKeySlots. With cells 200 wide, the steps of 210 leave 10 units inside a pair, and the step
    // from -195 to 35 leaves 30 between the devices.
    constexpr std::array<float, ControlsFrame::kColumns> kCellX{-405, -195, 35, 245};
    constexpr Vec2 kCell{200, 120};
    constexpr float kFirstRowY = -100;
    constexpr float kRowPitch = 124;
    for (size_t r = 0; r < kRows.size(); ++r) {
        // Row 0 lies at -100 and row 5 at -100 - 124 * 5 = -720, inside the panel's height of 820.
        // Caption and cells each add half their own height to y (30 of 60, 60 of 120) so that
        // their middles line up.
        const float y = kFirstRowY - kRowPitch * static_cast<float>(r);
        ControlsFrame::Row row;
        const std::string name = std::string(InputBindings::ButtonName(kRows[r]));
        row.caption = K::Label(name, panel, {0.5f, 1}, {kCaptionX, y + 30}, {260, 60},
                               std::string(InputBindings::Caption(kRows[r])), K::kBodySize, K::kPaleYellow);
        for (size_t c = 0; c < ControlsFrame::kColumns; ++c) {
            const bool key = static_cast<int>(c) < ControlsFrame::kKeySlots;
            engine::Button* cell =
                K::TextButton(name + "_" + std::to_string(c), panel, {0.5f, 1}, {kCellX[c], y + kCell.y / 2},
                              kCell, "-", key ? K::Style::Blue : K::Style::Green);
            auto* label = cell->gameObject()->GetComponentInChildren<engine::Text>();
            if (label) label->fontSize = K::kSmallSize;
            row.cells[c] = cell;
            row.labels[c] = label;
        }
        // Pushed in kRows order: the index in frame->rows has to equal the row number that the
        // model takes.
        frame->rows.push_back(row);
    }

    // Which colour is which device, under the close button.
    const auto legend = [panel](const char* name, const char* sprite, float y, const char* caption) {
        K::AddImage(K::At(name, panel, {1, 1}, {-356, y}, {48, 48}), sprite)->type =
            engine::Image::Type::Sliced;
        K::Label(std::string(name) + "Caption", panel, {1, 1}, {-40, y + 6}, {300, 60}, caption,
                 K::kSmallSize)
            ->alignment = engine::TextAnchor::MiddleLeft;
    };
    // The two sprites repeat the Blue and Green styles of the cells above; restyling the cells
    // means changing these as well.
    legend("KeysLegend", "ui/button_blue", -150, "KEYBOARD");
    legend("PadLegend", "ui/button", -220, "GAMEPAD");
    frame->txt_Note =
        K::Label("Note", panel, {1, 1}, {-40, -280}, {380, 105}, "", K::kSmallSize, K::kPaleYellow);
    frame->txt_Hint = K::Label("Hint", panel, {1, 0}, {-40, 330}, {380, 100}, "", K::kSmallSize, K::kWhite);
    frame->btn_Reset = K::TextButton("Reset", panel, {1, 0}, {-80, 190}, {300, 130}, "RESET", K::Style::Red);
    frame->btn_Close = K::TextButton("Done", panel, {1, 0}, {-80, 40}, {300, 130}, "DONE");
    K::CloseButton(panel)->gameObject()->AddComponent<ButtonClose>()->frame = frame;

    // The capture: a dimmed layer with a scope of its own, so arrows, Enter and the pad's face
    // buttons reach the capture instead of moving the focus; the frame reads the keys itself.
    RectTransform* capture = K::Stretch("Capture", root);
    capture->gameObject()->AddComponent<engine::NavigationScope>()->modal = true;
    // The backdrop covers the whole screen and takes raycasts, so a click during a capture does
    // not land on a button underneath.
    K::AddImage(K::Stretch("Backdrop", capture), nullptr, K::kDim)->raycastTarget = true;
    RectTransform* box = K::Panel("Box", capture, {0, 0}, {1000, 360});
    frame->txt_Capture =
        K::Label("Prompt", box, {0.5f, 0.5f}, {0, 50}, {900, 90}, "", K::kBodySize, K::kWhite);
    frame->txt_CaptureHint =
        K::Label("Hint", box, {0.5f, 0.5f}, {0, -70}, {900, 60}, "", K::kSmallSize, K::kPaleYellow);
    frame->captureOverlay = capture->gameObject();
    capture->gameObject()->SetActive(false);

    // Row 2 is Jump and cell 0 its first key slot. The index is not checked, so kRows must keep at
    // least three actions.
    K::Scope(root)->firstSelected = frame->rows[2].cells[0];
    frame->showAnimation = K::PopIn(root->gameObject(), panel);
    return root->gameObject();
}

}  // namespace

void RegisterControlsTemplates() {
    engine::Templates::Register(std::string(ControlsFrame::kFrameName), BuildControlsFrame);
}

void AddControlsFrames(FrameManager& manager) {
    if (const engine::Template* t = engine::Templates::Find(std::string(ControlsFrame::kFrameName)))
        manager.lstFrameCollectes.push_back(FrameTemplate::Of<ControlsFrame>(*t));
}

}  // namespace game::content

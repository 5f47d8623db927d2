#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/frame_base.h"
#include "platform/input/gamepad_button.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ControlsModel;

// The controls screen: every action's keys and pad buttons in a table. Choosing a slot (click,
// Enter or the pad's south button) waits for the key or button to put there; Escape, the pad's
// back button, a click or `captureSeconds` without a press cancel. A key another action holds is
// swapped with it, and the note says so. Reset puts the game's own controls back. Changes apply
// and are stored at once (through the model).
class ControlsFrame final : public FrameBase {
  public:
    // The name that opens it (--open, FrameManager::PushByName).
    static constexpr std::string_view kFrameName = "ControlsFrame";
    // Columns of a row: two key slots, then two pad slots.
    static constexpr int kKeySlots = 2;
    static constexpr int kColumns = 4;

    struct Row {
        engine::Text* caption = nullptr;
        std::array<engine::Button*, kColumns> cells{};
        std::array<engine::Text*, kColumns> labels{};
    };

    // Authored by the template.
    std::vector<Row> rows;
    engine::Button* btn_Reset = nullptr;
    engine::Button* btn_Close = nullptr;
    // The swap or reset note (may be null).
    engine::Text* txt_Note = nullptr;
    // What the keys or pad buttons do here, in the names of the device used last (may be null).
    engine::Text* txt_Hint = nullptr;
    // Shown while a key or button is awaited; holds a navigation scope of its own so the screen's
    // keys stay with the capture. May be null.
    engine::GameObject* captureOverlay = nullptr;
    engine::Text* txt_Capture = nullptr;
    engine::Text* txt_CaptureHint = nullptr;
    // Real-time seconds a capture waits.
    float captureSeconds = 5;
    // Seconds the note stays.
    float noteSeconds = 4;
    // Texts (authored): "PRESS A KEY FOR" + caption, the note after a reset, the hint's words.
    std::string keyCapturePrompt = "PRESS A KEY FOR";
    std::string padCapturePrompt = "PRESS A BUTTON FOR";
    std::string resetNote = "CONTROLS RESET";
    std::string changeCaption = "CHANGE";
    std::string backCaption = "BACK";
    std::string cancelCaption = "CANCEL";
    std::string mouseHint = "CLICK A SLOT TO CHANGE IT";
    std::string touchHint = "TAP A SLOT TO CHANGE IT";
    // Set by the template; owned.
    std::unique_ptr<ControlsModel> model;

    ControlsFrame();
    ~ControlsFrame() override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;

    // Starts waiting for a key (columns 0, 1) or pad button (2, 3) for the row.
    void BeginCapture(int row, int column);
    void CancelCapture();
    bool IsCapturing() const { return captureRow >= 0; }
    void ResetToDefaults();
    // The labels from the model.
    void Refresh();
    // The note shown now ("" when none).
    const std::string& Note() const { return note; }

  private:
    void Finish(const std::string& message);
    void ShowNote(const std::string& message);
    void UpdateCapture();
    void UpdateHint();

    int captureRow = -1;
    int captureColumn = 0;
    int captureFrame = 0;
    // Frame a capture ended; the overlay (and its hold on Escape) goes one frame later.
    int captureEndFrame = -1;
    float captureStarted = 0;
    int captureSecondsShown = -1;
    std::array<bool, engine::kGamepadButtonCount> padHeld{};
    std::string note;
    float noteUntil = 0;
    int hintDevice = -1;
};

}  // namespace game

#pragma once

#include <array>

#include "app/frame_base.h"
#include "ui/desktop/touch_layout.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The layout editor of the on-screen buttons, over the dimmed screen beneath. A finger or the
// mouse drags a button to move it; "-" and "+" resize the selected one (0.6x to 1.6x); "Reset"
// gives the game's own layout back; "Done" (or a back press) stores the layout and closes. From
// the keyboard or a pad: Tab / the shoulders select the next button, the arrows / d-pad / left
// stick move it, - and + / the triggers resize it, R / north resets, Enter / south is done.
// Buttons always stay wholly on the screen. Game time stands still while it is open (a request
// on the pause stack that holds the controls, so the touches that arrange the buttons never play).
class TouchLayoutFrame final : public FrameBase {
  public:
    // Covers the screen; holds the preview buttons (authored).
    engine::RectTransform* area = nullptr;
    // The preview of each button, in TouchLayout's order, and its face image (tinted when selected).
    std::array<engine::RectTransform*, TouchLayout::kCount> buttons{};
    std::array<engine::Image*, TouchLayout::kCount> faces{};
    // The frame shown around the selected button, per button.
    std::array<engine::Image*, TouchLayout::kCount> marks{};
    // The tool bar; a press on it never drags a button.
    engine::RectTransform* toolbar = nullptr;
    engine::Button* btn_Smaller = nullptr;
    engine::Button* btn_Larger = nullptr;
    engine::Button* btn_Reset = nullptr;
    engine::Button* btn_Done = nullptr;
    // The key hint, which follows the last device used, and the selected button's name and size
    // (either may be null).
    engine::Text* txt_Hint = nullptr;
    engine::Text* txt_Selected = nullptr;
    // Font size of the buttons' glyphs at scale 1.
    int glyphSize = 0;
    // Speed of a button moved by keys or the pad, canvas units per second of real time.
    float moveSpeed = 700;
    // Change of scale per press of - or +.
    float scaleStep = 0.1f;

    // The layout being edited (clamped to the screen).
    const TouchLayout& layout() const { return layout_; }
    int selected() const { return selected_; }
    void Select(int index);
    // Scales the selected button by `step` (within the range).
    void Resize(float step);
    void ResetLayout();
    // Stores the layout, flushes the preference store and closes.
    void Done();

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void Awake() override;
    void OnDisable() override;
    void Update() override;

  private:
    // Size of `area`, canvas units.
    engine::Vec2 Screen() const;
    // Screen pixel to canvas units from the area's lower-left corner.
    engine::Vec2 ToArea(engine::Vec2 screen) const;
    void Show();
    void Drag();
    void Keys();

    void ReleasePause();

    TouchLayout layout_;
    int pauseTicket_ = 0;
    int selected_ = 0;
    int dragPointer_ = -2;  // the pointer holding a button; -2: none (-1 is the mouse)
    engine::Vec2 grabOffset_{};
    std::array<bool, 6> keysBefore_{};  // edges of next, smaller, larger, reset, done (keys and pad)
};

}  // namespace game

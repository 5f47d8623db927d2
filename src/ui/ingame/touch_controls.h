#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/render_device.h"

namespace engine {
class Image;
}

namespace game {

// The on-screen controls: left and right buttons feeding the axis "Horizontal" (and the turn
// buttons "MoveLeft" and "MoveRight"), and buttons for "Jump", "Attack" and "Dash". Each pointer
// (finger or mouse) holds the control whose touch area it is in; touch areas reach beyond the
// drawn buttons. Virtual input is written only when a control changes, so scripts and other
// sources keep working alongside. Hidden, and releasing what it held, while a keyboard or a
// gamepad is in use (shown again at the next touch or click). The images follow the layout the
// player arranged (TouchLayout), kept on the screen whatever its shape.
// The controls poll inside the frame's input step, so a tap acts in the frame it lands, as a key
// does.
class TouchControls final : public engine::Component {
  public:
    enum class Control { Left, Right, Jump, Attack, Dash };
    static constexpr int kControlCount = 5;

    // Centres in reference pixels of the 1920x1080 screen, y down (as scripted taps give them).
    std::array<engine::Vec2, kControlCount> centres{
        {{170, 900}, {400, 900}, {1760, 860}, {1540, 940}, {1620, 680}}};
    // Radius of the drawn buttons, reference pixels (at least 60: 120 across for a thumb).
    float buttonRadius = 90;
    // How far beyond the drawn button a touch still counts, reference pixels.
    float touchMargin = 50;
    // Draw order among the overlays (above the heads-up display).
    int overlayOrder = 500;
    // The controls as images of the play screen's interface (may be null: the controls then
    // draw themselves as an overlay at `centres`). When set, each image's rectangle on the
    // screen is the button and the touch area reaches touchMargin / buttonRadius beyond it.
    std::array<engine::Image*, kControlCount> views{};
    // Font size of the glyphs on the images at scale 1 (0: their sizes are left alone).
    int glyphSize = 0;

    // True while a pointer holds the control (after this frame's input step).
    bool IsHeld(Control c) const { return held[Index(c)]; }
    // True while the controls are shown (the last input came from a finger or the mouse).
    bool IsShown() const { return shown; }
    // The control whose touch area holds the reference point, if any (the nearest one).
    int HitControl(engine::Vec2 referencePoint) const;
    // The same for a screen point, whichever way the controls are drawn.
    int HitScreen(engine::Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    static constexpr int Index(Control c) { return static_cast<int>(c); }
    // Reads the pointers of this frame (called by the input step).
    void Poll();
    // Writes the virtual input of the controls that changed.
    void Apply(const std::array<bool, kControlCount>& now);
    void Draw(engine::RenderDevice& device) const;
    bool HasViews() const { return views[0] != nullptr; }
    void ShowViews() const;
    // Places the images by the stored layout when it or the screen's shape changed.
    void FollowLayout();

    std::array<bool, kControlCount> held{};
    bool shown = true;
    int overlay = 0;
    int poll = 0;
    int layoutVersion = -1;
    engine::Vec2 layoutScreen{};  // canvas size the images were last placed for
    // Geometry of the last drawing, kept so that drawing allocates nothing once warm.
    mutable std::vector<engine::Vertex> vertices;
    mutable std::vector<int> indices;
};

}  // namespace game

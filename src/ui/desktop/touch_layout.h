#pragma once

#include <array>

#include "platform/core/math.h"

namespace engine {
class RectTransform;
}

namespace game {

// Where the on-screen buttons sit and how large they are, as the player arranged them in the
// layout editor. Each button is measured from the bottom corner of the screen side it is nearer
// (left or right), so a layout made on a wide screen keeps its thumbs' places on a narrower one;
// Clamped then keeps every button wholly on the screen. Stored in the preference store under keys
// "TOUCH_LAYOUT_<button>_SIDE", "_X", "_Y" and "_SCALE" (no parsing: each is a plain number).
// Units are canvas units (reference pixels, y up).
class TouchLayout final {
  public:
    // The buttons, in the order of the on-screen controls: left, right, jump, attack, dash.
    static constexpr int kCount = 5;
    static constexpr const char* kNames[kCount] = {"Left", "Right", "Jump", "Attack", "Dash"};
    static constexpr float kMinScale = 0.6f, kMaxScale = 1.6f;
    // Side of a button at scale 1.
    static constexpr float kButtonSide = 180;

    struct Place {
        float side = 0;       // 0: measured from the left edge, 1: from the right edge
        engine::Vec2 centre;  // from that bottom corner to the button's centre
        float scale = 1;      // kMinScale..kMaxScale
    };
    std::array<Place, kCount> places{};

    // The game's own arrangement (set by the content at start).
    static const TouchLayout& Defaults();
    static void SetDefaults(const TouchLayout& layout);
    // The stored layout; a button never stored (or stored with a value that is not a number)
    // takes its default place.
    static TouchLayout Load();
    // Stores the layout (in memory until the preference store is saved) and bumps Version.
    void Save() const;
    // Forgets the stored layout (the defaults apply again) and bumps Version.
    static void Reset();
    // Changes whenever the stored layout changes, so shown buttons know to move.
    static int Version();

    // Centre of button `i` from the lower-left corner of a screen `width` wide.
    engine::Vec2 Centre(int i, float width) const;
    // Puts button `i`'s centre at `centre` (from the lower-left corner), measured from the
    // nearer side.
    void SetCentre(int i, engine::Vec2 centre, float width);
    // Every scale within its range and every button wholly inside a width x height screen.
    TouchLayout Clamped(float width, float height) const;
    // Places the button's rectangle (its parent covers the screen), scaled. Texts ignore the
    // scale of their transform, so with `glyphSize` > 0 each text on the button gets that size
    // times the button's scale.
    void ApplyTo(engine::RectTransform* rt, int i, int glyphSize = 0) const;
};

}  // namespace game

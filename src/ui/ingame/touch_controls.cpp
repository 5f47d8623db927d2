/*
 * Turns the frame's pointers into held game buttons and shows them in one of two ways. At each
 * input step Poll works out from scratch which controls are held and passes the set to Apply,
 * which writes only the differences to the virtual input. With images in `views`, FollowLayout
 * places them and ShowViews tints them; otherwise Draw paints the controls as one batch of
 * triangles. `held` and `shown` are set by polling and read by both ways of showing. OnEnable
 * registers the poll and, without images, the overlay; OnDisable removes them and releases
 * whatever was held.
 */
#include "ui/ingame/touch_controls.h"

#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/render_device.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/desktop/touch_layout.h"

namespace game {

namespace {

constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;
constexpr int kCircleSegments = 32;

// The virtual button each control holds.
constexpr const char* kButtonNames[TouchControls::kControlCount] = {"MoveLeft", "MoveRight", "Jump", "Attack",
                                                                    "Dash"};

// Screen pixels (origin bottom-left, y up) to reference pixels (y down).
engine::Vec2 ToReference(engine::Vec2 screen) {
    const float w = static_cast<float>(engine::Input::ScreenWidth());
    const float h = static_cast<float>(engine::Input::ScreenHeight());
    // Both axes are scaled separately and y is flipped. On a 1280x720 screen the point (640, 180)
    // becomes (640 * 1920 / 1280, (720 - 180) * 1080 / 720) = (960, 810).
    return {screen.x * kReferenceWidth / w, (h - screen.y) * kReferenceHeight / h};
}

void AddDisc(std::vector<engine::Vertex>& v, std::vector<int>& idx, engine::Vec2 c, float r,
             engine::Color col) {
    // Indices count from the start of the shared vertex list, so each shape offsets its own by the
    // vertices already there.
    const int base = static_cast<int>(v.size());
    v.push_back({c, col, {}});
    for (int i = 0; i < kCircleSegments; ++i) {
        const float a = 2 * engine::kPi * static_cast<float>(i) / kCircleSegments;
        v.push_back({{c.x + r * std::cos(a), c.y + r * std::sin(a)}, col, {}});
    }
    for (int i = 0; i < kCircleSegments; ++i) {
        // A fan around the centre vertex. The modulo closes the circle: the last segment, i = 31,
        // joins rim vertex base + 32 back to base + 1.
        idx.insert(idx.end(), {base, base + 1 + i, base + 1 + (i + 1) % kCircleSegments});
    }
}

void AddTriangle(std::vector<engine::Vertex>& v, std::vector<int>& idx, engine::Vec2 a, engine::Vec2 b,
                 engine::Vec2 c, engine::Color col) {
    const int base = static_cast<int>(v.size());
    v.push_back({a, col, {}});
    v.push_back({b, col, {}});
    v.push_back({c, col, {}});
    idx.insert(idx.end(), {base, base + 1, base + 2});
}

void AddQuad(std::vector<engine::Vertex>& v, std::vector<int>& idx, engine::Vec2 min, engine::Vec2 max,
             engine::Color col) {
    const int base = static_cast<int>(v.size());
    v.push_back({min, col, {}});
    v.push_back({{max.x, min.y}, col, {}});
    v.push_back({max, col, {}});
    v.push_back({{min.x, max.y}, col, {}});
    // Two triangles sharing the diagonal from min to max. The sides are parallel to the axes, so a
    // turned shape has to be built with AddTriangle.
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

int TouchControls::HitControl(engine::Vec2 p) const {
    int best = -1;
    // Starting from the full reach makes a point outside every touch area return -1. Neighbouring
    // areas may overlap: with the default 90 + 50 = 140, the point (290, 900) is 120 from Left and
    // 110 from Right, so Right wins. On an exact tie the later control wins.
    float bestDistance = buttonRadius + touchMargin;
    for (int i = 0; i < kControlCount; ++i) {
        const float d = engine::Vec2::Distance(p, centres[static_cast<size_t>(i)]);
        if (d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

int TouchControls::HitScreen(engine::Vec2 screen) const {
    // Without images the buttons live in reference pixels, so the point is converted first. Image
    // rectangles are compared with the screen point directly.
    if (!HasViews()) return HitControl(ToReference(screen));
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < kControlCount; ++i) {
        const engine::Image* view = views[static_cast<size_t>(i)];
        if (!view) continue;
        const engine::Rect r = view->rectTransform()->GetWorldRect();
        const float radius = r.width / 2;
        // The margin grows with the image. With the default 90 and 50, an image 270 wide has
        // radius 135 and reaches 135 * (1 + 50 / 90) = 210. A buttonRadius of zero or less adds no
        // margin, which also avoids the division by zero.
        const float reach = radius * (1 + (buttonRadius > 0 ? touchMargin / buttonRadius : 0));
        const float d = engine::Vec2::Distance(screen, r.center());
        // Images can differ in size and so in reach, so there is no common starting distance: the
        // first hit is taken as it is, and a later one must be strictly nearer.
        if (d <= reach && (best < 0 || d < bestDistance)) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void TouchControls::ShowViews() const {
    const engine::Color pressed = engine::Color::FromRGBA8(150, 200, 255);
    for (int i = 0; i < kControlCount; ++i) {
        engine::Image* view = views[static_cast<size_t>(i)];
        if (!view) continue;
        if (view->gameObject()->activeSelf() != shown) view->gameObject()->SetActive(shown);
        view->SetTint(held[static_cast<size_t>(i)] ? pressed : engine::Color::White());
    }
}

void TouchControls::FollowLayout() {
    auto* holder = GetComponent<engine::RectTransform>();
    if (!HasViews() || !holder) return;
    const engine::Rect r = holder->rect();
    const engine::Vec2 screen{r.width, r.height};
    // This runs at every poll, so the layout is loaded and applied again only after its version or
    // the holder's size has changed.
    if (layoutVersion == TouchLayout::Version() && screen == layoutScreen) return;
    layoutVersion = TouchLayout::Version();
    layoutScreen = screen;
    const TouchLayout layout = TouchLayout::Load().Clamped(screen.x, screen.y);
    // The loop is bounded by both counts, so neither `views` nor the layout is indexed past its
    // end.
    for (int i = 0; i < kControlCount && i < TouchLayout::kCount; ++i)
        if (engine::Image* view = views[static_cast<size_t>(i)])
            layout.ApplyTo(view->rectTransform(), i, glyphSize);
}

void TouchControls::OnEnable() {
    // Places the images before the first poll, which tests touches against their rectangles.
    FollowLayout();
    // The choice is made once per enabling: `views` must be filled before that for the overlay to
    // be left out.
    if (!HasViews())
        overlay = engine::Renderer::AddOverlay(overlayOrder,
                                               [this](engine::RenderDevice& device) { Draw(device); });
    poll = engine::Input::AddPoll([this] { Poll(); });
}

void TouchControls::OnDisable() {
    engine::Renderer::RemoveOverlay(overlay);
    overlay = 0;
    engine::Input::RemovePoll(poll);
    poll = 0;
    // No poll follows, so a button still down would stay pressed in the virtual input. An
    // all-false set releases the held ones and brings the axis back to 0.
    Apply({});
}

void TouchControls::Poll() {
    // Stays all false while the controls are hidden, so the Apply below releases what was held
    // when the player turns to another device.
    std::array<bool, kControlCount> now{};
    const engine::InputDevice device = engine::Input::LastDevice();
    shown = device == engine::InputDevice::Touch || device == engine::InputDevice::Mouse;
    // Must come before the hit tests, which read the rectangles this may move.
    FollowLayout();
    if (shown) {
        for (const engine::Pointer& p : engine::Input::Pointers()) {
            // A lifted pointer no longer counts, so its control is released in this same step
            // unless another finger is on it.
            if (p.releasedThisFrame) continue;
            const int hit = HitScreen(p.position);
            if (hit >= 0) now[static_cast<size_t>(hit)] = true;
        }
    }
    Apply(now);
    if (HasViews()) ShowViews();
}

void TouchControls::Apply(const std::array<bool, kControlCount>& now) {
    const auto axisOf = [](const std::array<bool, kControlCount>& s) {
        // Right minus Left: Left alone gives -1, and both together cancel to 0.
        return (s[Index(Control::Right)] ? 1.0f : 0.0f) - (s[Index(Control::Left)] ? 1.0f : 0.0f);
    };
    const float before = axisOf(held);
    const float after = axisOf(now);
    for (int i = 0; i < kControlCount; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (now[k] != held[k]) engine::Input::SetVirtualButton(kButtonNames[k], now[k]);
    }
    // Going from neither direction to both writes two buttons but no axis, since it is 0 before
    // and after.
    if (after != before) engine::Input::SetVirtualAxis("Horizontal", after);
    // Stored last, because the comparisons above need the previous state.
    held = now;
}

void TouchControls::Draw(engine::RenderDevice& device) const {
    if (!shown) return;
    const float sx = static_cast<float>(device.width()) / kReferenceWidth;
    const float sy = static_cast<float>(device.height()) / kReferenceHeight;
    // Positions stretch with each axis but sizes use the smaller scale, so the discs stay round.
    // At 2400x1080 the scales are 1.25 and 1: the default Left centre moves to x = 212.5 while the
    // radius stays 90.
    const float s = std::min(sx, sy);
    const float r = buttonRadius * s;
    std::vector<engine::Vertex>& v = vertices;
    std::vector<int>& idx = indices;
    // Clearing keeps the capacity, so later drawings reuse the same memory.
    v.clear();
    idx.clear();
    const engine::Color rim = engine::Color::FromRGBA8(20, 24, 40, 170);
    const engine::Color glyph = engine::Color::FromRGBA8(240, 240, 230, 230);
    for (int i = 0; i < kControlCount; ++i) {
        const engine::Vec2 c{centres[static_cast<size_t>(i)].x * sx, centres[static_cast<size_t>(i)].y * sy};
        const bool on = held[static_cast<size_t>(i)];
        AddDisc(v, idx, c, r, rim);
        // The smaller disc lies over the first and leaves a visible rim of 14% of the radius. Both
        // are translucent, so their colours blend inside.
        AddDisc(
            v, idx, c, r * 0.86f,
            on ? engine::Color::FromRGBA8(120, 170, 230, 190) : engine::Color::FromRGBA8(70, 80, 110, 140));
        // Unit of the glyph shapes: 40.5 pixels for a radius of 90.
        const float g = r * 0.45f;
        switch (static_cast<Control>(i)) {
            case Control::Left:
                AddTriangle(v, idx, {c.x - g, c.y}, {c.x + g * 0.6f, c.y - g}, {c.x + g * 0.6f, c.y + g},
                            glyph);
                break;
            case Control::Right:
                AddTriangle(v, idx, {c.x + g, c.y}, {c.x - g * 0.6f, c.y + g}, {c.x - g * 0.6f, c.y - g},
                            glyph);
                break;
            case Control::Jump:
                AddTriangle(v, idx, {c.x, c.y - g}, {c.x + g, c.y + g * 0.2f}, {c.x - g, c.y + g * 0.2f},
                            glyph);
                AddQuad(v, idx, {c.x - g * 0.3f, c.y + g * 0.2f}, {c.x + g * 0.3f, c.y + g}, glyph);
                break;
            case Control::Attack: {                           // a sword, point up and to the right
                const engine::Vec2 along{0.7071f, -0.7071f};  // towards the point, y down
                const engine::Vec2 across{0.7071f, 0.7071f};
                // Maps sword coordinates to pixels, `a` along the blade and `b` across it, in
                // units of g. With g = 40.5 the tip at(1.15, 0) lies about 33 pixels right of the
                // centre and 33 above it.
                const auto at = [&](float a, float b) { return c + along * (a * g) + across * (b * g); };
                AddTriangle(v, idx, at(-0.35f, -0.16f), at(0.85f, -0.16f), at(0.85f, 0.16f), glyph);
                AddTriangle(v, idx, at(-0.35f, -0.16f), at(0.85f, 0.16f), at(-0.35f, 0.16f), glyph);
                AddTriangle(v, idx, at(0.85f, -0.16f), at(1.15f, 0), at(0.85f, 0.16f), glyph);
                AddTriangle(v, idx, at(-0.45f, -0.6f), at(-0.3f, -0.6f), at(-0.3f, 0.6f), glyph);
                AddTriangle(v, idx, at(-0.45f, -0.6f), at(-0.3f, 0.6f), at(-0.45f, 0.6f), glyph);
                AddTriangle(v, idx, at(-0.95f, -0.1f), at(-0.45f, -0.1f), at(-0.45f, 0.1f), glyph);
                AddTriangle(v, idx, at(-0.95f, -0.1f), at(-0.45f, 0.1f), at(-0.95f, 0.1f), glyph);
                break;
            }
            case Control::Dash:  // two chevrons
                // Each chevron runs from off - 0.2 to its tip at off + 0.5. The first spans -0.65
                // to 0.05 and the second 0.15 to 0.85, which leaves a gap of 0.1 g between them.
                for (float off : {-0.45f, 0.35f}) {
                    AddTriangle(v, idx, {c.x + g * (off + 0.5f), c.y},
                                {c.x + g * (off - 0.2f), c.y - g * 0.8f},
                                {c.x + g * (off - 0.2f), c.y + g * 0.8f}, glyph);
                }
                break;
        }
    }
    device.DrawGeometry(0, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace game

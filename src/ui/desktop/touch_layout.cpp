/*
 * Converts button places, each kept relative to a bottom corner, to and from screen coordinates,
 * preferences and rectangles. The defaults and a version counter are shared by the whole process.
 * Load lays the stored places over the defaults, so SetDefaults has to come first. SetDefaults,
 * Save and Reset raise the version, and a user of the layout notices a change by comparing
 * numbers.
 */
#include "ui/desktop/touch_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/process_state.h"
#include "platform/storage/prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

namespace {

struct State {
    TouchLayout defaults;
    int version = 0;
};

State& S() {
    static State s;
    return s;
}

[[maybe_unused]] const bool kResetWithTheProcess = engine::ProcessState::RegisterReset([] { S() = State{}; });

// Key(2, "X") gives "TOUCH_LAYOUT_Jump_X"; renaming an entry of kNames would cut players off from
// their stored places.
std::string Key(int i, const char* field) {
    return std::string("TOUCH_LAYOUT_") + TouchLayout::kNames[i] + "_" + field;
}

constexpr const char* kFields[] = {"SIDE", "X", "Y", "SCALE"};

}  // namespace

const TouchLayout& TouchLayout::Defaults() {
    return S().defaults;
}

void TouchLayout::SetDefaults(const TouchLayout& layout) {
    S().defaults = layout;
    ++S().version;
}

TouchLayout TouchLayout::Load() {
    TouchLayout layout = Defaults();
    for (int i = 0; i < kCount; ++i) {
        // A button is taken whole or not at all: a stray key never mixes two places.
        bool whole = true;
        for (const char* field : kFields)
            whole = whole && engine::Prefs::HasKey(Key(i, field));
        if (!whole) continue;
        Place p;
        // The fallbacks -1 and NaN are chosen to fail the check below, so a read that falls back
        // rejects the whole button.
        p.side = engine::Prefs::GetFloat(Key(i, "SIDE"), -1);
        p.centre = {engine::Prefs::GetFloat(Key(i, "X"), NAN), engine::Prefs::GetFloat(Key(i, "Y"), NAN)};
        p.scale = engine::Prefs::GetFloat(Key(i, "SCALE"), NAN);
        if ((p.side != 0 && p.side != 1) || !std::isfinite(p.centre.x) || !std::isfinite(p.centre.y) ||
            !std::isfinite(p.scale))
            continue;
        layout.places[static_cast<size_t>(i)] = p;
    }
    return layout;
}

void TouchLayout::Save() const {
    for (int i = 0; i < kCount; ++i) {
        const Place& p = places[static_cast<size_t>(i)];
        engine::Prefs::SetFloat(Key(i, "SIDE"), p.side);
        engine::Prefs::SetFloat(Key(i, "X"), p.centre.x);
        engine::Prefs::SetFloat(Key(i, "Y"), p.centre.y);
        engine::Prefs::SetFloat(Key(i, "SCALE"), p.scale);
    }
    ++S().version;
}

void TouchLayout::Reset() {
    for (int i = 0; i < kCount; ++i)
        for (const char* field : kFields)
            engine::Prefs::DeleteKey(Key(i, field));
    ++S().version;
}

int TouchLayout::Version() {
    return S().version;
}

// A place with side 1 and x -200 lies at 1720 on a screen 1920 wide and at 1080 on one 1280 wide.
engine::Vec2 TouchLayout::Centre(int i, float width) const {
    const Place& p = places[static_cast<size_t>(i)];
    return {p.side * width + p.centre.x, p.centre.y};
}

void TouchLayout::SetCentre(int i, engine::Vec2 centre, float width) {
    Place& p = places[static_cast<size_t>(i)];
    // The exact middle counts as left. On a width of 1920, a centre at 1700 gives side 1 and x
    // -220.
    p.side = centre.x > width / 2 ? 1.0f : 0.0f;
    p.centre = {centre.x - p.side * width, centre.y};
}

TouchLayout TouchLayout::Clamped(float width, float height) const {
    TouchLayout out = *this;
    for (int i = 0; i < kCount; ++i) {
        Place& p = out.places[static_cast<size_t>(i)];
        p.scale = std::clamp(p.scale, kMinScale, kMaxScale);
        // Uses the scale already limited above: 1.5 gives a half side of 135, so on a width of
        // 1920 the centre may lie from 135 to 1785. The max below keeps the upper bound from
        // falling under the lower one, which std::clamp requires.
        const float half = kButtonSide * p.scale / 2;
        const engine::Vec2 c = Centre(i, width);
        out.SetCentre(i,
                      {std::clamp(c.x, half, std::max(half, width - half)),
                       std::clamp(c.y, half, std::max(half, height - half))},
                      width);
    }
    return out;
}

void TouchLayout::ApplyTo(engine::RectTransform* rt, int i, int glyphSize) const {
    const Place& p = places[static_cast<size_t>(i)];
    // With both anchors on one corner, the size delta is the plain size and the position is the
    // offset from that corner; the middle pivot makes it the button's centre.
    rt->SetAnchors({p.side, 0}, {p.side, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({kButtonSide, kButtonSide});
    rt->SetAnchoredPosition(p.centre);
    rt->SetLocalScale({p.scale, p.scale, 1});
    // A glyph size of 60 at scale 1.25 gives a font size of 75.
    if (glyphSize <= 0) return;
    // The button's own children only: no list is built, so dragging allocates nothing.
    for (const auto& child : rt->gameObject()->children())
        if (auto* text = child->GetComponent<engine::Text>())
            text->fontSize = static_cast<int>(std::lround(static_cast<float>(glyphSize) * p.scale));
}

}  // namespace game

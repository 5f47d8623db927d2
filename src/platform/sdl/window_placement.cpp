/*
 * Carries the window's place, size and full-screen flag to and from integer preferences, and fits
 * a placement to the displays it is given. Load lays the saved values over the defaults without
 * checking sizes; FitTo does that checking on a copy. Load and Save share the keys below, so
 * renaming one loses its saved value.
 */
#include "platform/sdl/window_placement.h"

#include <algorithm>

#include "platform/storage/prefs.h"

namespace engine::sdl {

namespace {

constexpr const char* kX = "WINDOW_X";
constexpr const char* kY = "WINDOW_Y";
constexpr const char* kWidth = "WINDOW_WIDTH";
constexpr const char* kHeight = "WINDOW_HEIGHT";
constexpr const char* kFullscreen = "WINDOW_FULLSCREEN";

// Length shared by the spans a0 to a1 and b0 to b1, 0 when they are apart: 1800 to 3080 against 0
// to 1920 gives 120.
int Overlap(int a0, int a1, int b0, int b1) {
    return std::max(0, std::min(a1, b1) - std::max(a0, b0));
}

}  // namespace

WindowPlacement WindowPlacement::Load(const WindowPlacement& defaults) {
    WindowPlacement p = defaults;
    // A position is kept only whole: one coordinate alone means nothing.
    if (Prefs::HasKey(kX) && Prefs::HasKey(kY)) {
        p.x = Prefs::GetInt(kX, defaults.x);
        p.y = Prefs::GetInt(kY, defaults.y);
        if (p.x == kUnset || p.y == kUnset) p.x = p.y = kUnset;
    }
    p.width = Prefs::GetInt(kWidth, defaults.width);
    p.height = Prefs::GetInt(kHeight, defaults.height);
    p.fullscreen = Prefs::GetInt(kFullscreen, defaults.fullscreen ? 1 : 0) != 0;
    return p;
}

void WindowPlacement::Save() const {
    // Without a position, the coordinates already in the store stay as they are.
    if (hasPosition()) {
        Prefs::SetInt(kX, x);
        Prefs::SetInt(kY, y);
    }
    Prefs::SetInt(kWidth, width);
    Prefs::SetInt(kHeight, height);
    Prefs::SetInt(kFullscreen, fullscreen ? 1 : 0);
}

WindowPlacement WindowPlacement::FitTo(const std::vector<ScreenArea>& displays) const {
    if (displays.empty()) return *this;
    WindowPlacement p = *this;
    p.width = std::max(p.width, kMinWidth);
    p.height = std::max(p.height, kMinHeight);
    const ScreenArea* home = &displays.front();
    if (p.hasPosition()) {
        // The display holding most of the window; none holding enough drops the position.
        long long best = 0;
        const ScreenArea* found = nullptr;
        for (const ScreenArea& d : displays) {
            const int w = Overlap(p.x, p.x + p.width, d.x, d.x + d.width);
            const int h = Overlap(p.y, p.y + p.height, d.y, d.y + d.height);
            const long long area = static_cast<long long>(w) * h;
            // Both sides must reach the minimum, so a long thin strip does not count. On equal
            // areas the earlier display wins.
            if (w >= std::min(kMinVisible, p.width) && h >= std::min(kMinVisible, p.height) && area > best) {
                best = area;
                found = &d;
            }
        }
        if (found)
            home = found;
        else
            p.x = p.y = kUnset;
    }
    if (home->width > 0 && home->height > 0) {
        // The minimum beats the display: on one 400 wide, the width ends at 480.
        p.width = std::min(p.width, std::max(home->width, kMinWidth));
        p.height = std::min(p.height, std::max(home->height, kMinHeight));
    }
    if (p.hasPosition()) {
        // The inner max keeps the upper bound from falling below the lower, which std::clamp
        // requires. With x 1800 and width 1280 on a display from 0 to 1920, the bound is 640, so x
        // becomes 640.
        p.x = std::clamp(p.x, home->x, std::max(home->x, home->x + home->width - p.width));
        p.y = std::clamp(p.y, home->y, std::max(home->y, home->y + home->height - p.height));
    }
    return p;
}

}  // namespace engine::sdl

#pragma once

#include <climits>
#include <vector>

namespace engine::sdl {

// A rectangle of the desktop in points (a display's usable area, a window's place).
struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// Where the window sits and how large it is, as remembered between runs in the preference
// store (keys "WINDOW_X", "WINDOW_Y", "WINDOW_WIDTH", "WINDOW_HEIGHT", "WINDOW_FULLSCREEN").
// Position and size are the windowed ones, also while full screen.
struct WindowPlacement {
    static constexpr int kUnset = INT_MIN;
    // The smallest window kept, points (a smaller saved one is raised to it).
    static constexpr int kMinWidth = 480, kMinHeight = 270;
    // How much of the window must lie on a display for its saved position to be kept, points.
    static constexpr int kMinVisible = 64;

    int x = kUnset, y = kUnset;  // top-left corner, points; kUnset: centred on the first display
    int width = 1280, height = 720;
    bool fullscreen = false;

    bool hasPosition() const { return x != kUnset && y != kUnset; }

    // The saved placement; what was never saved (or is not a number) keeps `defaults`' value.
    static WindowPlacement Load(const WindowPlacement& defaults);
    // Writes to the preference store (in memory until Prefs::Save).
    void Save() const;
    // The placement made to fit `displays` (the first one is the primary): a position that leaves
    // less than kMinVisible x kMinVisible of the window on every display is dropped (centred on
    // the primary instead); the size is kept within kMinWidth x kMinHeight and the display the
    // window lands on; a kept position is moved so that the whole window is on that display.
    // With no display known the placement is returned as it is.
    WindowPlacement FitTo(const std::vector<ScreenArea>& displays) const;
};

}  // namespace engine::sdl

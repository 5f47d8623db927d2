// The window comes back where the player left it, never off every display.
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#include "platform/sdl/window_app.h"
#include "platform/sdl/window_placement.h"
#include "platform/storage/prefs.h"
#include "tests/support/test_world.h"

namespace engine::sdl {
namespace {

constexpr int kUnset = WindowPlacement::kUnset;

TEST(WindowPlacement, FitsTheDisplaysAndDropsAPositionOffEveryOne) {
    // A 1920x1080 primary and a 1280x1024 display to its right.
    const std::vector<ScreenArea> displays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        WindowPlacement saved;
        int x, y, width, height;
    };
    const Case cases[] = {
        {"kept as it was", {100, 80, 1280, 720, false}, 100, 80, 1280, 720},
        {"kept on the second display", {2000, 100, 1000, 700, true}, 2000, 100, 1000, 700},
        {"right of every display: dropped", {5000, 100, 1280, 720, false}, kUnset, kUnset, 1280, 720},
        {"above every display: dropped", {100, -2000, 1280, 720, false}, kUnset, kUnset, 1280, 720},
        {"barely showing: dropped", {1880, 1050, 1280, 720, false}, kUnset, kUnset, 1280, 720},
        {"half off the bottom: pulled in", {200, 700, 1280, 720, false}, 200, 360, 1280, 720},
        {"larger than its display: shrunk", {1920, 0, 2560, 1440, false}, 1920, 0, 1280, 1024},
        {"no position, too large for the primary",
         {kUnset, kUnset, 4000, 3000, false},
         kUnset,
         kUnset,
         1920,
         1080},
        {"too small: raised",
         {10, 10, 40, 30, false},
         10,
         10,
         WindowPlacement::kMinWidth,
         WindowPlacement::kMinHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowPlacement p = c.saved.FitTo(displays);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.fullscreen, c.saved.fullscreen);
    }
}

TEST(WindowPlacement, RoundTripsThroughThePreferenceStore) {
    TestWorld world;
    const WindowPlacement defaults;
    // Nothing saved: the defaults, centred.
    EXPECT_FALSE(WindowPlacement::Load(defaults).hasPosition());
    WindowPlacement saved{300, 200, 1024, 600, true};
    saved.Save();
    Prefs::Save();
    Prefs::Reload();
    const WindowPlacement back = WindowPlacement::Load(defaults);
    EXPECT_EQ(back.x, 300);
    EXPECT_EQ(back.y, 200);
    EXPECT_EQ(back.width, 1024);
    EXPECT_EQ(back.height, 600);
    EXPECT_TRUE(back.fullscreen);
    // One coordinate alone is no position.
    Prefs::DeleteKey("WINDOW_Y");
    EXPECT_FALSE(WindowPlacement::Load(defaults).hasPosition());
}

// A real window (SDL's offscreen video driver): it opens at the saved size, and the loop writes
// its placement back when it ends, unless the run chose its own.
TEST(WindowPlacement, TheWindowOpensAsSavedAndIsSavedAtTheEnd) {
    TestWorld world;
    // SDL's own software renderer: an OpenGL one would load the system's GL driver, whose
    // start-up leaks under LeakSanitizer, and this test is about the window's place, not drawing.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "saved run" : "run with its own size");
        Prefs::DeleteAll();
        WindowOptions options;
        options.vsync = false;
        int frames = 0;
        WindowApp::Callbacks callbacks;
        callbacks.beforeFrame = [&frames] { return ++frames < 3; };
        WindowApp app(options, callbacks);
        app.RestorePlacement({kUnset, kUnset, 800, 500, false}, save);
        if (!app.Open()) GTEST_SKIP() << "no SDL video here: " << SDL_GetError();
        EXPECT_EQ(app.device()->windowWidth(), 800);
        EXPECT_EQ(app.device()->windowHeight(), 500);
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(Prefs::GetInt("WINDOW_WIDTH", -1), save ? 800 : -1);
        EXPECT_EQ(Prefs::GetInt("WINDOW_HEIGHT", -1), save ? 500 : -1);
        EXPECT_EQ(Prefs::GetInt("WINDOW_FULLSCREEN", -1), save ? 0 : -1);
    }
}

}  // namespace
}  // namespace engine::sdl

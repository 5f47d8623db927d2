/*
 * Checks how a fixed logical view is scaled and centred in an output of another shape, and how SDL
 * events travel back through that mapping into Input. The pump takes window or finger coordinates
 * with the letterbox and window size, and Input then reports logical pixels from the bottom left.
 * Input is static, so the event test resets it before and after use.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_input_pump.h"

namespace engine::sdl {
namespace {

// `scale` is output pixels per logical pixel, and the offsets are the bar widths in output pixels.
struct FitCase {
    int outW, outH;
    float scale, offsetX, offsetY;
};

TEST(Letterbox, FitsTheWholeViewWithBarsOnTheSpareSides) {
    const FitCase cases[] = {
        {1920, 1080, 1.0f, 0, 0},       // same size
        {1280, 720, 2.0f / 3, 0, 0},    // same aspect, smaller
        {1920, 1440, 1.0f, 0, 180},     // 4:3: bars above and below
        {2560, 1080, 1.0f, 320, 0},     // ultra-wide: bars at the sides
        {1080, 1920, 0.5625f, 0, 656},  // portrait
    };
    for (const FitCase& c : cases) {
        // The smaller of the two side ratios wins, so nothing is cut off: 2560x1080 gives
        // min(1.333, 1) = 1 and leaves 640 spare pixels, 320 on each side.
        const Letterbox box = Letterbox::Fit(c.outW, c.outH, 1920, 1080);
        EXPECT_NEAR(box.scale, c.scale, 1e-5f) << c.outW << "x" << c.outH;
        // Half a pixel of tolerance is needed for the portrait case: the view is 607.5 high, so
        // the exact bar is 656.25.
        EXPECT_NEAR(box.offsetX, c.offsetX, 0.5f) << c.outW << "x" << c.outH;
        EXPECT_NEAR(box.offsetY, c.offsetY, 0.5f) << c.outW << "x" << c.outH;
        EXPECT_LE(box.viewport().xMax(), c.outW + 0.5f);
        EXPECT_LE(box.viewport().yMax(), c.outH + 0.5f);
    }
    // Here the logical width follows the output's shape at a fixed height of 1080, so no bars are
    // left.
    const Letterbox wide = Letterbox::FollowAspect(2520, 1080, 1080);
    EXPECT_EQ(wide.logicalWidth, 2520);
    EXPECT_EQ(wide.offsetX, 0);
}

TEST(SdlInputPump, EventsReachTheInputInLogicalPixelsFromTheBottomLeft) {
    Input::Reset();
    SdlInputPump pump;
    // A 1280x1440 high-DPI output in a 640x720-point window: scale 2/3, bars of 360 px above and below.
    const Letterbox box = Letterbox::Fit(1280, 1440, 1920, 1080);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_SPACE;
    EXPECT_TRUE(pump.Handle(e, box, 640, 720));
    // SDL_Event is a union, so it is cleared between events to keep fields of the previous type
    // from being read as part of the next.
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 160;  // output 320 -> logical 480
    e.button.y = 480;  // output 960 -> 900 from the top of the view (bars of 360) -> 180 from the bottom
    pump.Handle(e, box, 640, 720);
    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    // Finger positions are fractions of the window, so 0.5 is the middle whatever the pixel
    // density.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    pump.Handle(e, box, 640, 720);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;  // made up by SDL from the finger: ignored
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    pump.Handle(e, box, 640, 720);
    // The events are handed in first; the queries below see them after this call.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // One mouse pointer and one finger; a third would mean that the mouse event made from the
    // touch got through.
    ASSERT_EQ(Input::Pointers().size(), 2u);
    EXPECT_EQ(Input::Pointers()[0].id, -1);
    EXPECT_NEAR(Input::Pointers()[0].position.x, 480, 0.01f);
    EXPECT_NEAR(Input::Pointers()[0].position.y, 180, 0.01f);
    EXPECT_EQ(Input::Pointers()[1].id, 0);  // first finger gets id 0
    EXPECT_NEAR(Input::Pointers()[1].position.x, 960, 0.01f);
    EXPECT_NEAR(Input::Pointers()[1].position.y, 540, 0.01f);
    Input::Reset();
}

TEST(SdlInputPump, EveryMappedKeyIsDistinct) {
    std::vector<bool> seen(kKeyCodeCount, false);
    int mapped = 0;
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
        auto key = SdlInputPump::MapScancode(static_cast<SDL_Scancode>(sc));
        if (!key) continue;
        const int k = static_cast<int>(*key);
        // These two stop the test at once because k is used as an index below.
        ASSERT_GT(k, 0);
        ASSERT_LT(k, kKeyCodeCount);
        EXPECT_FALSE(seen[static_cast<size_t>(k)]) << KeyName(*key);
        seen[static_cast<size_t>(k)] = true;
        ++mapped;
    }
    // Since the mapped keys are distinct and lie in 1 to kKeyCodeCount - 1, this count means that
    // none is left out. Swapped keys would still pass, so the last two checks pin down single
    // keys.
    EXPECT_EQ(mapped, kKeyCodeCount - 1);  // every key but None
    EXPECT_EQ(SdlInputPump::MapScancode(SDL_SCANCODE_F11), KeyCode::F11);
    EXPECT_EQ(SdlInputPump::MapScancode(SDL_SCANCODE_0), KeyCode::Alpha0);
}

}  // namespace
}  // namespace engine::sdl

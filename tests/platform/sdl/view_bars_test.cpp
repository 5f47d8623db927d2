// The view follows the window's aspect within 4:3 to 21:9, and nothing is drawn on the bars.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_render_device.h"

namespace engine::sdl {
namespace {

struct AspectCase {
    int outW, outH;
    int logicalW;  // of 1080 rows
    bool sideBars, topBars;
};

TEST(ViewAspect, FollowsTheWindowBetweenFourByThreeAndTwentyOneByNine) {
    const AspectCase cases[] = {
        {1280, 720, 1920, false, false},   // 16:9
        {1440, 1080, 1440, false, false},  // 4:3
        {2520, 1080, 2520, false, false},  // 21:9
        {2340, 1080, 2340, false, false},  // a phone held sideways (19.5:9)
        {1600, 500, 2520, true, false},    // wider than 21:9: bars at the sides
        {1080, 2340, 1440, false, true},   // a phone held upright: 4:3 with bars above and below
        {800, 800, 1440, false, true},     // square
    };
    for (const AspectCase& c : cases) {
        const Letterbox box = Letterbox::FollowAspect(c.outW, c.outH, 1080);
        const std::string name = std::to_string(c.outW) + "x" + std::to_string(c.outH);
        EXPECT_EQ(box.logicalHeight, 1080) << name;
        EXPECT_EQ(box.logicalWidth, c.logicalW) << name;
        EXPECT_EQ(box.offsetX > 0, c.sideBars) << name;
        EXPECT_EQ(box.offsetY > 0, c.topBars) << name;
        EXPECT_EQ(box.hasBars(), c.sideBars || c.topBars) << name;
        // The view fills the output along one side at least and never leaves it.
        const Rect v = box.viewport();
        EXPECT_TRUE(std::abs(v.width - c.outW) < 1 || std::abs(v.height - c.outH) < 1) << name;
        EXPECT_LE(v.xMax(), c.outW + 0.5f) << name;
        EXPECT_LE(v.yMax(), c.outH + 0.5f) << name;
    }
}

// A device over a software-rendered surface with a chosen letterbox.
class BarredDevice final : public SdlRenderDevice {
  public:
    BarredDevice(SDL_Surface* surface, const Letterbox& box)
        : SdlRenderDevice(SDL_CreateSoftwareRenderer(surface)), surface_(surface) {
        SetLetterbox(box);
    }
    ~BarredDevice() override {
        DestroyAllTextures();
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        SDL_FreeSurface(surface_);
    }
    uint32_t Pixel(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
    }

  private:
    SDL_Surface* surface_;
};

// Geometry reaching past the view (a backdrop wider than the screen, a shape off its edge, an
// interface clip larger than the view) is cut at the view's edge; the bars stay black.
TEST(ViewAspect, NothingIsDrawnOnTheBars) {
    const int outW = 400, outH = 100;  // wider than 21:9
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    const Letterbox box = Letterbox::FollowAspect(outW, outH, 90);
    ASSERT_TRUE(box.hasBars());
    BarredDevice device(surface, box);
    const float lw = static_cast<float>(box.logicalWidth), lh = static_cast<float>(box.logicalHeight);
    const Color white{1, 1, 1, 1};
    const Vertex quad[4] = {{{-lw, -lh}, white, {0, 0}},
                            {{2 * lw, -lh}, white, {1, 0}},
                            {{2 * lw, 2 * lh}, white, {1, 1}},
                            {{-lw, 2 * lh}, white, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const Rect wide{-lw, -lh, 3 * lw, 3 * lh};
    for (const Rect* clip : {static_cast<const Rect*>(nullptr), &wide}) {
        device.Clear(Color{0.2f, 0.4f, 0.8f, 1});
        if (clip) device.SetClipRect(clip);
        device.DrawGeometry(0, quad, 4, indices, 6, BlendMode::Alpha);
        device.Present();
        const Rect v = box.viewport();
        const int left = static_cast<int>(v.x), right = static_cast<int>(v.xMax());
        ASSERT_GT(left, 2);
        for (int y = 0; y < outH; y += 7) {
            EXPECT_EQ(device.Pixel(0, y), 0u) << "left bar, row " << y;
            EXPECT_EQ(device.Pixel(left - 1, y), 0u) << "left bar edge, row " << y;
            EXPECT_EQ(device.Pixel(right + 1, y), 0u) << "right bar edge, row " << y;
            EXPECT_EQ(device.Pixel(outW - 1, y), 0u) << "right bar, row " << y;
            EXPECT_EQ(device.Pixel(left + 1, y), 0xFFFFFFu) << "view, row " << y;
            EXPECT_EQ(device.Pixel(right - 2, y), 0xFFFFFFu) << "view, row " << y;
        }
    }
}

}  // namespace
}  // namespace engine::sdl

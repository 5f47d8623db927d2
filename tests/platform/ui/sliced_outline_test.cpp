#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite_library.h"
#include "platform/sdl/offscreen_device.h"
#include "tests/platform/ui/ui_fixture.h"

namespace engine {
namespace {

// A sliced 8x8 sprite with a one-pixel black outline around white, drawn on the software
// renderer at 4 screen pixels a sprite pixel over a grey screen. Every edge of the outline must
// reach the rectangle's edge, whatever way the transform faces.
class SlicedOutline : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Input::SetScreenSize(200, 200);
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
        device = CreateOffscreenDevice(200, 200);
        ASSERT_NE(device, nullptr);
        RenderDevice::SetCurrent(device.get());
        PixelArt art;
        std::vector<uint32_t> px(64, PackRGBA8(Color::White()));
        for (size_t i = 0; i < 8; ++i)
            px[i] = px[56 + i] = px[i * 8] = px[i * 8 + 7] = PackRGBA8(Color::Black());
        art.frames.push_back({8, 8, px});
        art.border[0] = art.border[1] = art.border[2] = art.border[3] = 2;
        SpriteLibrary::Add("test/outlined", art);
        Box(canvasRect, {0, 0, 200, 200}, "back")->gameObject()->AddComponent<Image>()->color = kGrey;
        // 160x120 centred on the screen: pixels 20..179 across, rows 40..159 down.
        panel = RectTransform::Create("panel", canvasRect);
        panel->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        panel->SetSizeDelta({160, 120});
        Image* image = panel->gameObject()->AddComponent<Image>();
        image->sprite = SpriteLibrary::Get("test/outlined");
        image->type = Image::Type::Sliced;
        image->pixelsPerUnitMultiplier = 100.0f / 16.0f / 4.0f;
    }
    void TearDown() override {
        RenderDevice::SetCurrent(nullptr);
        device.reset();
        UiFixture::TearDown();
    }

    // 'K' black, 'W' white, '.' the grey background.
    char At(const std::vector<uint32_t>& px, int x, int y) const {
        const Color c = UnpackRGBA8(px[static_cast<size_t>(y * 200 + x)]);
        return c.r > 0.9f ? 'W' : (c.r > 0.3f ? '.' : 'K');
    }

    static constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    std::unique_ptr<RenderDevice> device;
    RectTransform* panel = nullptr;
};

TEST_F(SlicedOutline, EveryEdgeOfTheFrameIsDrawnEvenWhenMirrored) {
    const Vec3 scales[] = {{1, 1, 1}, {-1, 1, 1}, {1, -1, 1}, {-1, -1, 1}};
    for (const Vec3& scale : scales) {
        SCOPED_TRACE(testing::Message() << "scale " << scale.x << " " << scale.y);
        panel->SetLocalScale(scale);
        Frame();
        Renderer::RenderFrame(*device);
        std::vector<uint32_t> px;
        ASSERT_TRUE(device->ReadPixels(px));
        // Across the middle row: background, 4 px of outline, white, 4 px of outline, background.
        std::string row, column;
        for (int x : {18, 20, 23, 24, 100, 175, 176, 179, 181})
            row += At(px, x, 100);
        for (int y : {38, 40, 43, 44, 100, 155, 156, 159, 161})
            column += At(px, 100, y);
        EXPECT_EQ(row, ".KKWWWKK.");
        EXPECT_EQ(column, ".KKWWWKK.");
        // The corners' outline meets on both sides.
        EXPECT_EQ(At(px, 178, 158), 'K');
        EXPECT_EQ(At(px, 21, 41), 'K');
        EXPECT_EQ(At(px, 25, 45), 'W');
        EXPECT_EQ(At(px, 174, 154), 'W');
    }
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/text_renderer.h"

namespace engine {
namespace {

// A device that keeps the pixels of its textures.
class PixelKeepingDevice final : public RenderDevice {
  public:
    int width() const override { return 320; }
    int height() const override { return 180; }
    TextureId CreateTexture(int w, int h, const uint32_t* rgba8) override {
        textures.emplace_back(rgba8, rgba8 + w * h);
        return static_cast<TextureId>(textures.size());
    }
    void UpdateTexture(TextureId, const uint32_t*) override {}
    void DestroyTexture(TextureId) override {}
    void Clear(Color) override {}
    void DrawGeometry(TextureId, const Vertex*, int, const int*, int, BlendMode) override {}
    void SetClipRect(const Rect*) override {}
    void Present() override {}
    bool SavePng(const std::string&) override { return false; }
    const std::vector<uint32_t>* TexturePixels(TextureId t) const {
        return t >= 1 && t <= textures.size() ? &textures[t - 1] : nullptr;
    }
    std::vector<std::vector<uint32_t>> textures;
};

class TextRendererTest : public testing::Test {
  protected:
    void SetUp() override {
        RenderDevice::SetCurrent(&device);
        TextRenderer::ClearCache();
    }
    void TearDown() override {
        TextRenderer::ClearCache();
        RenderDevice::SetCurrent(nullptr);
    }
    PixelKeepingDevice device;
};

TEST_F(TextRendererTest, SizesAreWholeScalesOfTheFontsPixels) {
    struct Case {
        int pixelSize, scale;
    };
    for (const Case c :
         {Case{1, 1}, Case{14, 1}, Case{16, 2}, Case{24, 2}, Case{32, 3}, Case{48, 5}, Case{96, 10}}) {
        EXPECT_EQ(TextRenderer::ScaleFor(c.pixelSize), c.scale) << c.pixelSize;
        // "A" is 5 font pixels wide and 7 + 2 tall; every size is that times the scale.
        const TextImage img = TextRenderer::Render("A", c.pixelSize, Color::White());
        EXPECT_EQ(img.width, 5 * c.scale) << c.pixelSize;
        EXPECT_EQ(img.height, 9 * c.scale) << c.pixelSize;
        EXPECT_EQ(TextRenderer::Measure("A", c.pixelSize), Vec2(5.0f * c.scale, 9.0f * c.scale));
        EXPECT_EQ(TextRenderer::LineHeight(c.pixelSize), 11 * c.scale);
    }
    // Glyphs advance by their width and a gap; the space after the last one does not count.
    EXPECT_EQ(TextRenderer::Measure("AA", 10).x, 11);
    EXPECT_EQ(TextRenderer::Measure("A A", 10).x, 15);
    EXPECT_EQ(TextRenderer::Measure("A\nAA", 10), Vec2(11, 20));
}

TEST_F(TextRendererTest, EveryFontPixelIsASolidSquareOfTheScale) {
    const int scale = 3;
    const TextImage img = TextRenderer::Render("Go 42!", 30, Color::White(), 0, false, 3);
    ASSERT_NE(img.texture, 0u);
    const std::vector<uint32_t>* pixels = device.TexturePixels(img.texture);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(img.width % scale, 0);
    ASSERT_EQ(img.height % scale, 0);
    int ink = 0, outline = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint32_t p = (*pixels)[static_cast<size_t>(y * img.width + x)];
            // Same as the top-left pixel of its square: no blended or half pixel anywhere.
            EXPECT_EQ(p, (*pixels)[static_cast<size_t>((y / scale * scale) * img.width + x / scale * scale)]);
            ink += p == PackRGBA8(Color::White());
            outline += p != 0 && p != PackRGBA8(Color::White());
        }
    EXPECT_GT(ink, 0);
    EXPECT_GT(outline, ink / 2);  // the outline surrounds the ink
}

TEST_F(TextRendererTest, WrapsAtWordsAndBreaksWordsLongerThanALine) {
    // "COIN" is 4 x 6 - 1 = 23 font pixels; two words fit in 48, not three.
    EXPECT_EQ(TextRenderer::Measure("COIN COIN COIN", 10, 48), Vec2(47, 20));
    EXPECT_EQ(TextRenderer::Measure("COIN COIN COIN", 20, 96), Vec2(94, 40));
    // A word wider than the line is broken between its letters.
    const Vec2 broken = TextRenderer::Measure("ABCDEFGHIJ", 10, 20);
    EXPECT_LE(broken.x, 20);
    EXPECT_EQ(broken.y, 11 * 4 - 2);  // three letters a line
    // Characters the font lacks (here a UTF-8 e acute and a stray byte) still take a box each.
    EXPECT_EQ(TextRenderer::Measure("\xc3\xa9\xff", 10).x, 11);
}

// The baked image must hold exactly what drawing the plain image four times in the outline's
// colour, moved diagonally, and then once in the text's colour gives with opaque colours.
TEST_F(TextRendererTest, CopiesBakeAsTheirOpaqueStack) {
    struct Case {
        const char* text;
        int size, wrap, step;
        bool bold;
        TextAlign align;
    };
    const Case cases[] = {{"COIN", 10, 0, 1, false, TextAlign::Left},
                          {"PLAY 42!", 32, 0, 2, true, TextAlign::Left},
                          {"A LONGER LINE\nAND A SHORT", 20, 0, 1, false, TextAlign::Center},
                          {"WRAPPED WORDS HERE", 20, 120, 3, true, TextAlign::Right}};
    const Color fill = Color::FromRGBA8(250, 220, 90), edge = Color::FromRGBA8(40, 20, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextImage plain =
            TextRenderer::Render(c.text, c.size, Color::White(), c.wrap, c.bold, 0, c.align);
        const TextImage baked =
            TextRenderer::RenderWithCopies(c.text, c.size, fill, edge, c.step, c.wrap, c.bold, c.align);
        const int d = c.step * TextRenderer::ScaleFor(c.size);
        ASSERT_EQ(baked.width, plain.width + 2 * d);
        ASSERT_EQ(baked.height, plain.height + 2 * d);
        const std::vector<uint32_t>& ink = *device.TexturePixels(plain.texture);
        std::vector<uint32_t> stack(static_cast<size_t>(baked.width * baked.height),
                                    PackRGBA8(Color::Clear()));
        const auto paint = [&](int ox, int oy, Color colour) {
            for (int y = 0; y < plain.height; ++y)
                for (int x = 0; x < plain.width; ++x)
                    if (UnpackRGBA8(ink[static_cast<size_t>(y * plain.width + x)]).a > 0)
                        stack[static_cast<size_t>((y + oy) * baked.width + x + ox)] = PackRGBA8(colour);
        };
        for (const int oy : {0, 2 * d})
            for (const int ox : {0, 2 * d})
                paint(ox, oy, edge);
        paint(d, d, fill);
        EXPECT_TRUE(*device.TexturePixels(baked.texture) == stack);
    }
    // Each colour pair is its own image; the plain text is unchanged by them.
    const TextImage other = TextRenderer::RenderWithCopies("COIN", 10, fill, Color::Black(), 1);
    EXPECT_NE(other.texture, TextRenderer::RenderWithCopies("COIN", 10, fill, edge, 1).texture);
    EXPECT_EQ(TextRenderer::RenderWithCopies("COIN", 10, fill, edge, 0).width,
              TextRenderer::Measure("COIN", 10).x);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/sdl/offscreen_device.h"

namespace engine {
namespace {

// Opaque quads are drawn unblended in runs inside one call: what shows must stay exactly what
// blending shows, transparent texels next to opaque ones in the same texture included.
TEST(OpaqueDrawing, UnblendedRunsKeepTransparencyTintAlphaAndOrder) {
    auto device = CreateOffscreenDevice(64, 16);
    ASSERT_TRUE(device);
    const Color red = Color::FromRGBA8(255, 0, 0), green = Color::FromRGBA8(0, 255, 0);
    const Color blue = Color::FromRGBA8(0, 0, 255);
    // 4x2 texels: the left half opaque red; the right half green with its bottom-right texel clear.
    std::vector<uint32_t> texels(8, PackRGBA8(red));
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            texels[static_cast<size_t>(y * 4 + x)] = PackRGBA8(green);
    texels[7] = PackRGBA8(Color::Clear());
    const TextureId texture = device->CreateTexture(4, 2, texels.data());
    ASSERT_NE(texture, 0u);
    device->Clear(blue);

    std::vector<Vertex> v;
    std::vector<int> idx;
    const auto quad = [&](float x0, float x1, float u0, float u1, Color c) {
        const int b = static_cast<int>(v.size());
        v.push_back({{x0, 0}, c, {u0, 0}});
        v.push_back({{x1, 0}, c, {u1, 0}});
        v.push_back({{x1, 16}, c, {u1, 1}});
        v.push_back({{x0, 16}, c, {u0, 1}});
        for (int i : {0, 1, 2, 0, 2, 3})
            idx.push_back(b + i);
    };
    const Color white = Color::White();
    quad(16, 32, 0.5f, 1, white);                 // green with a clear corner: blended
    quad(0, 16, 0, 0.5f, white);                  // opaque red: unblended
    quad(26, 28, 0, 0.5f, white);                 // opaque red drawn later over the green: must win
    quad(32, 48, 0, 0.5f, Color(1, 1, 1, 0.5f));  // opaque texels at half alpha: blended
    device->DrawGeometry(texture, v.data(), static_cast<int>(v.size()), idx.data(),
                         static_cast<int>(idx.size()));
    const Vertex fill[4] = {{{48, 0}, Color(1, 1, 1, 0.5f), {0, 0}},
                            {{64, 0}, Color(1, 1, 1, 0.5f), {0, 0}},
                            {{64, 16}, Color(1, 1, 1, 0.5f), {0, 0}},
                            {{48, 16}, Color(1, 1, 1, 0.5f), {0, 0}}};
    const int fillIdx[6] = {0, 1, 2, 0, 2, 3};
    device->DrawGeometry(0, fill, 4, fillIdx, 6);

    std::vector<uint32_t> px;
    ASSERT_TRUE(device->ReadPixels(px));
    struct Case {
        int x, y;
        uint8_t r, g, b;
    };
    const Case cases[] = {
        {4, 4, 255, 0, 0},    {4, 12, 255, 0, 0},     // opaque red
        {18, 4, 0, 255, 0},   {30, 4, 0, 255, 0},     // green
        {18, 12, 0, 255, 0},  {30, 12, 0, 0, 255},    // the clear texel shows the blue below
        {27, 4, 255, 0, 0},   {27, 12, 255, 0, 0},    // drawn later, on top
        {40, 8, 128, 0, 127}, {56, 8, 128, 128, 255}  // half alpha texture, half alpha fill
    };
    for (const Case& c : cases) {
        const Color got = UnpackRGBA8(px[static_cast<size_t>(c.y * 64 + c.x)]);
        const auto near = [](float have, uint8_t want) {
            return std::abs(static_cast<int>(have * 255 + 0.5f) - want) <= 2;
        };
        EXPECT_TRUE(near(got.r, c.r) && near(got.g, c.g) && near(got.b, c.b))
            << "at " << c.x << "," << c.y << ": " << got.r * 255 << " " << got.g * 255 << " " << got.b * 255;
    }
}

}  // namespace
}  // namespace engine

/*
 * Paints the same translucent rectangle on two offscreen devices by two routes and demands
 * identical pixels. One device gets an untextured quad through DrawGeometry, the other a fill
 * issued straight to its SDL renderer, which serves as the reference. Both first receive the same
 * background and clip through the same calls, so the fill is the only step that differs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/sdl/offscreen_device.h"

namespace engine {
namespace {

// See-through plain rectangles are blended by the device itself on a software target: the bytes
// must be SDL's own, over every background value, with clipping and rectangles running off the edge.
TEST(DirectBlend, TranslucentFillsGiveSdlsOwnBytes) {
    constexpr int kSize = 256;
    auto mine = CreateOffscreenDevice(kSize, kSize);
    auto theirs = CreateOffscreenDevice(kSize, kSize);
    ASSERT_TRUE(mine && theirs);
    // Every red and green byte across the target, blue and alpha mixed from both.
    std::vector<uint32_t> ramp(static_cast<size_t>(kSize * kSize));
    // At 256 by 256 each pair of red and green values gets one pixel. Blue is x ^ y, so pixel (3,
    // 5) holds 3, 5, 6.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            ramp[static_cast<size_t>(y * kSize + x)] = PackRGBA8(Color::FromRGBA8(
                static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y)));
    struct Case {
        Color color;
        Rect rect;  // target pixels
        bool clipped;
    };
    // Alphas 1 and 254 sit right beside fully clear and fully opaque. The third rectangle runs off
    // the left and bottom (x from -30, y to 300), the last off the top and right; the clip leaves
    // only x 100 to 169 and y 30 to 69 of that one.
    const Case cases[] = {
        {Color::FromRGBA8(26, 28, 44, 176), {0, 0, 256, 256}, false},
        {Color::FromRGBA8(255, 255, 255, 1), {10, 20, 100, 50}, false},
        {Color::FromRGBA8(167, 240, 112, 96), {-30, 200, 100, 100}, false},
        {Color::FromRGBA8(0, 0, 0, 254), {40, 40, 200, 200}, true},
        {Color::FromRGBA8(90, 200, 30, 128), {100, -10, 300, 80}, true},
    };
    const Rect clip{50, 30, 120, 140};
    for (const Case& c : cases) {
        for (RenderDevice* d : {mine.get(), theirs.get()}) {
            const TextureId t = d->CreateTexture(kSize, kSize, ramp.data());
            const Vertex bg[4] = {{{0, 0}, Color::White(), {0, 0}},
                                  {{kSize, 0}, Color::White(), {1, 0}},
                                  {{kSize, kSize}, Color::White(), {1, 1}},
                                  {{0, kSize}, Color::White(), {0, 1}}};
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            d->Clear(Color::Black());
            d->DrawGeometry(t, bg, 4, idx, 6);
            d->SetClipRect(c.clipped ? &clip : nullptr);
            d->DestroyTexture(t);
        }
        const Rect& r = c.rect;
        const Vertex quad[4] = {{{r.x, r.y}, c.color, {0, 0}},
                                {{r.xMax(), r.y}, c.color, {0, 0}},
                                {{r.xMax(), r.yMax()}, c.color, {0, 0}},
                                {{r.x, r.yMax()}, c.color, {0, 0}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        mine->DrawGeometry(0, quad, 4, idx, 6);
        SDL_Renderer* sdl = static_cast<sdl::SdlRenderDevice*>(theirs.get())->renderer();
        // Adding half rounds to nearest: a channel that comes back as 175.99 gives 176, where
        // plain truncation would give 175.
        const auto byte = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
        // SDL's draw blend mode starts as none, which would overwrite the background instead of
        // blending with it.
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, byte(c.color.r), byte(c.color.g), byte(c.color.b), byte(c.color.a));
        const SDL_Rect sr{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                          static_cast<int>(r.height)};
        SDL_RenderFillRect(sdl, &sr);
        std::vector<uint32_t> a, b;
        ASSERT_TRUE(mine->ReadPixels(a));
        ASSERT_TRUE(theirs->ReadPixels(b));
        EXPECT_TRUE(a == b) << "alpha " << static_cast<int>(byte(c.color.a));
    }
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/null_render_device.h"
#include "platform/render/pixel_art.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/tile_cache.h"
#include "platform/sdl/offscreen_device.h"

namespace engine {
namespace {

// A 5x3 picture with a different colour in every texel, so any misplaced texel shows.
const Sprite* Picture() {
    PixelArt art;
    std::vector<uint32_t> texels;
    for (int i = 0; i < 15; ++i)
        texels.push_back(
            PackRGBA8(Color::FromRGBA8(static_cast<uint8_t>(40 + 13 * i), static_cast<uint8_t>(200 - 11 * i),
                                       static_cast<uint8_t>(i % 2 ? 90 : 170))));
    art.frames.push_back({5, 3, texels});
    SpriteLibrary::Add("test/backdrop", art);
    return SpriteLibrary::Get("test/backdrop");
}

TEST(TileCache, RebuildsOnlyWhenTheSizeTintOrDeviceChanges) {
    NullRenderDevice first(320, 180);
    RenderDevice::SetCurrent(&first);
    const Sprite* sprite = Picture();
    ASSERT_TRUE(sprite);
    size_t base = first.textureCount();
    TileCache cache;
    const TextureId a = cache.Get(first, *sprite, 50, 30, Color::White());
    ASSERT_NE(a, 0u);
    EXPECT_EQ(cache.Get(first, *sprite, 50, 30, Color::White()), a);
    EXPECT_EQ(first.textureCount(), base + 1);
    // A new size or tint replaces the texture (the old one is freed).
    const TextureId b = cache.Get(first, *sprite, 51, 30, Color::White());
    const TextureId c = cache.Get(first, *sprite, 51, 30, Color(0.5f, 1, 1, 1));
    EXPECT_NE(b, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(first.textureCount(), base + 1);
    // Another device (a reset) gets its own texture.
    NullRenderDevice second(320, 180);
    RenderDevice::SetCurrent(&second);
    base = second.textureCount();
    EXPECT_NE(cache.Get(second, *sprite, 51, 30, Color(0.5f, 1, 1, 1)), 0u);
    EXPECT_EQ(second.textureCount(), base + 1);
    cache.Release();
    EXPECT_EQ(second.textureCount(), base);
    RenderDevice::SetCurrent(nullptr);
}

// A tinted backdrop layer drawn from its cache looks as drawn tile by tile, at any zoom and any
// sub-pixel scroll: no gap between tiles, at most a seam column a pixel off.
TEST(TileCache, CachedLayerMatchesTheTiledDrawingWherever) {
    Engine engine;
    auto device = CreateOffscreenDevice(320, 180);
    ASSERT_TRUE(device);
    RenderDevice::SetCurrent(device.get());
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->backgroundColor = Color::FromRGBA8(255, 0, 255);
    camera->SetOrthographicSize(5.625f);
    GameObject* layer = GameObject::Create("layer");
    auto* look = layer->AddComponent<SpriteRenderer>();
    look->sprite = Picture();
    look->drawMode = SpriteDrawMode::Tiled;
    look->size = {5.0f / 16 * 12, 3.0f / 16};  // twelve tiles wide, one tall
    look->color = Color::FromRGBA8(205, 225, 240);
    engine.Step(16667);
    struct Case {
        float scale, x, y;
    };
    const Case cases[] = {{20, 0, 0}, {23.7f, 0.13f, 0.4f}, {31.3f, -2.77f, -1.1f}, {17.05f, 5.31f, 0.07f}};
    for (const Case& c : cases) {
        layer->transform()->SetLocalScale({c.scale, c.scale, 1});
        layer->transform()->SetPosition({c.x, c.y, 0});
        std::vector<uint32_t> tiled, cached;
        look->cacheTiles = false;
        Renderer::RenderFrame(*device);
        ASSERT_TRUE(device->ReadPixels(tiled));
        look->cacheTiles = true;
        Renderer::RenderFrame(*device);
        ASSERT_TRUE(device->ReadPixels(cached));
        int differ = 0, gaps = 0;
        for (size_t i = 0; i < tiled.size(); ++i) {
            differ += tiled[i] != cached[i];
            gaps += cached[i] == PackRGBA8(camera->backgroundColor) && tiled[i] != cached[i];
        }
        EXPECT_EQ(gaps, 0) << "scale " << c.scale;
        // A seam column per tile edge on screen at most.
        EXPECT_LE(differ, 180 * 12) << "scale " << c.scale;
    }
    RenderDevice::SetCurrent(nullptr);
}

}  // namespace
}  // namespace engine

/*
 * Draws known scenes into an offscreen device and compares pixels with values worked out by hand.
 * SetUp makes the device current and builds the camera and the two-coloured sprite art; a test
 * then places objects, calls Render once and reads pixels through At. Render drops the pixels of
 * the previous frame and At fetches them again on first use, so both work on one shared buffer.
 * The second test also writes the frame to a PNG and loads it back to check its size.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/sdl/offscreen_device.h"

namespace engine {
namespace {

const Color kSky = Color::FromRGBA8(10, 20, 30);
const Color kRed = Color::FromRGBA8(255, 0, 0);
const Color kBlue = Color::FromRGBA8(0, 0, 255);

// 320x180 offscreen, 16 px per unit, camera at the origin; a 16x16 sprite whose left half is red
// and right half blue, so flips and turns show.
class OffscreenFrame : public testing::Test {
  protected:
    void SetUp() override {
        device = CreateOffscreenDevice(320, 180);
        // A fatal failure here makes the test framework skip the test body, so no test runs with a
        // null device.
        ASSERT_NE(device, nullptr);
        RenderDevice::SetCurrent(device.get());
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        auto* camera = go->AddComponent<Camera>();
        // Half the view's height in units: 180 / (2 * 5.625) = 16 pixels per unit.
        camera->SetOrthographicSize(5.625f);
        camera->backgroundColor = kSky;
        PixelArt art;
        PixelFrame f{16, 16, std::vector<uint32_t>(256)};
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                f.pixels[static_cast<size_t>(y * 16 + x)] = PackRGBA8(x < 8 ? kRed : kBlue);
        art.frames.push_back(f);
        SpriteLibrary::Add("test/halves", art);
    }
    // Runs before the fixture's members are destroyed, so the current device is not left pointing
    // at a freed one.
    void TearDown() override { RenderDevice::SetCurrent(nullptr); }

    SpriteRenderer* Add(Vec3 at) {
        GameObject* go = GameObject::Create("s");
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite("test/halves");
        return r;
    }

    // Pixel at (x, y) from the top-left.
    Color At(int x, int y) {
        // One read serves the whole frame; otherwise the 60 * 40 = 2400 lookups of the text test
        // would each read the device back.
        if (pixels.empty()) {
            EXPECT_TRUE(device->ReadPixels(pixels));
        }
        return UnpackRGBA8(pixels[static_cast<size_t>(y * device->width() + x)]);
    }
    static void ExpectNear(Color got, Color want, float tol, const char* where) {
        EXPECT_NEAR(got.r, want.r, tol) << where;
        EXPECT_NEAR(got.g, want.g, tol) << where;
        EXPECT_NEAR(got.b, want.b, tol) << where;
    }
    void Render() {
        pixels.clear();
        Renderer::RenderFrame(*device);
        device->Present();
    }

    // Declared first and so destroyed last, after the device.
    Engine engine;
    std::unique_ptr<RenderDevice> device;
    std::vector<uint32_t> pixels;
};

TEST_F(OffscreenFrame, SpritesLandOnTheRightPixels) {
    Add({0, 0, 0});                                 // covers x 152..167, y 82..97
    // World to pixel: x = 160 + 16 * wx and y = 90 - 16 * wy, as rows run downwards. Here 160 - 80
    // = 80 and 90 - 32 = 58.
    Add({-5, 2, 0})->flipX = true;                  // centre (80, 58): blue on the left now
    Add({5, -2, 0})->color = Color(1, 1, 1, 0.5f);  // centre (240, 122): half over the sky
    SpriteRenderer* turned = Add({5, 3, 0});        // centre (240, 42), turned a quarter left
    turned->transform()->SetLocalEulerAngles({0, 0, 90});
    Render();

    ExpectNear(At(2, 2), kSky, 0.01f, "background");
    ExpectNear(At(154, 90), kRed, 0.01f, "left half");
    ExpectNear(At(165, 90), kBlue, 0.01f, "right half");
    ExpectNear(At(150, 90), kSky, 0.01f, "just outside");
    ExpectNear(At(74, 58), kBlue, 0.01f, "flipped left");
    ExpectNear(At(86, 58), kRed, 0.01f, "flipped right");
    // Column 236 lies left of the centre, in the red half. Mixed evenly with the sky, the red
    // channel comes to (1 + 10/255) / 2, about 0.52.
    ExpectNear(At(236, 122), Color::Lerp(kSky, kRed, 0.5f), 0.03f, "half alpha");
    // A quarter turn left puts the red half at the bottom; sampling may stray under a texel.
    ExpectNear(At(240, 47), kRed, 0.05f, "turned, bottom");
    ExpectNear(At(240, 37), kBlue, 0.05f, "turned, top");
}

TEST_F(OffscreenFrame, WorldTextDrawsAndThePngIsWritten) {
    GameObject* go = GameObject::Create("text");
    go->transform()->SetPosition({0, 0, 0});
    auto* text = go->AddComponent<TextMesh>();
    text->text = "999";
    text->fontSize = 32;  // two units tall
    text->color = Color::FromRGBA8(255, 255, 0);
    Render();
    int yellow = 0;
    for (int y = 70; y < 110; ++y)
        for (int x = 130; x < 190; ++x) {
            Color c = At(x, y);
            if (c.r > 0.9f && c.g > 0.9f && c.b < 0.2f) ++yellow;
        }
    // The sky fails the test on red and green, so it adds nothing to the count; the low floor
    // keeps the check independent of exact glyph shapes.
    EXPECT_GT(yellow, 100);

    const std::string path = (std::filesystem::temp_directory_path() / "blockblade_render_test.png").string();
    ASSERT_TRUE(device->SavePng(path));
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 320);
    EXPECT_EQ(png->h, 180);
    SDL_FreeSurface(png);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace engine

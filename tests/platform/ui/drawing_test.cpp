/*
 * Checks what UI images and text turn into at three depths: the mesh an Image builds, the draw
 * calls a NullRenderDevice records, and the pixels an offscreen device reads back. Tests place
 * components under the fixture's canvas, then compare the result with numbers worked out by hand
 * or, for radial fills, by brute-force sampling. The current render device is shared state: a test
 * that installs its own local device puts null back as its last step, because the device dies with
 * the test. The final test needs no canvas and looks only at the sprite library.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/render/null_render_device.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_library.h"
#include "platform/sdl/offscreen_device.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_fixture.h"

namespace engine {
namespace {

class Drawing : public UiFixture {
  protected:
    // Each call adds another child to the canvas, so a later square is drawn over an earlier one.
    // The colour set here is the image's own; a tint multiplies it later.
    Image* Square(Rect at, Color c) {
        Image* img = Box(canvasRect, at, "square")->gameObject()->AddComponent<Image>();
        img->color = c;
        return img;
    }
};

// Share of a square a radial fill should cover, by sampling: a point is covered when its angle
// from the centre, measured from the origin's direction the way the fill turns, is below the sweep.
float SampledShare(float fill, int origin, bool clockwise) {
    // Indexed by origin, with y up: 0 starts at the bottom, 1 at the right, 2 at the top, 3 at the
    // left.
    const float start[4] = {-kPi / 2, 0, kPi / 2, kPi};
    const int n = 600;
    int inside = 0;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            // Samples sit at cell centres; with an even n none lands on the square's exact centre,
            // which has no angle.
            const float x = (i + 0.5f) / n - 0.5f, y = (j + 0.5f) / n - 0.5f;
            // Angles grow counter-clockwise, so a clockwise fill negates the difference.
            float along = (std::atan2(y, x) - start[origin]) * (clockwise ? -1.0f : 1.0f);
            along = std::fmod(along, 2 * kPi);
            // fmod keeps the sign, so negative angles are brought up into one turn. For origin 0
            // clockwise, a point to the left gives -(pi + pi/2) = -3pi/2, which becomes pi/2: a
            // quarter turn, covered by a fill of 0.4 but not by 0.125.
            if (along < 0) along += 2 * kPi;
            if (along < fill * 2 * kPi) ++inside;
        }
    }
    return static_cast<float>(inside) / (n * n);
}

TEST_F(Drawing, RadialFillCoversTheExpectedShareOfItsSquare) {
    Image* img = Square({0, 0, 200, 200}, Color::White());
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Radial360;
    struct Case {
        float fill;
        int origin;
        bool clockwise;
    };
    // Covers all four origins, both directions, a sweep ending exactly on a corner (0.125), and
    // the empty and full extremes.
    const Case cases[] = {{0.125f, 0, true}, {0.25f, 0, true}, {0.4f, 0, true},
                          {0.5f, 1, false},  {0.66f, 2, true}, {0.9f, 3, false},
                          {0.03f, 1, true},  {0, 0, true},     {1, 0, true}};
    for (const Case& c : cases) {
        img->fillAmount = c.fill;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        UiMesh mesh;
        img->PopulateMesh(mesh, *canvas);
        const float share = mesh.Area() / (200 * 200);
        // The tolerance equals 1080 of the 360000 samples, room for the error along the sweep's
        // edges.
        EXPECT_NEAR(share, SampledShare(c.fill, c.origin, c.clockwise), 0.003f)
            << "fill " << c.fill << " origin " << c.origin << " clockwise " << c.clockwise;
    }

    // Drawn by the software renderer: the lit pixels of a 200x200 canvas are the same share.
    Input::SetScreenSize(200, 200);
    // One canvas unit must be one pixel here, so that the square fills the screen and lit can be
    // divided by 200 x 200.
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    auto device = CreateOffscreenDevice(200, 200);
    ASSERT_NE(device, nullptr);
    RenderDevice::SetCurrent(device.get());
    img->fillAmount = 0.4f;
    img->fillOrigin = 0;
    img->fillClockwise = true;
    Frame();
    Renderer::RenderFrame(*device);
    std::vector<uint32_t> px;
    ASSERT_TRUE(device->ReadPixels(px));
    int lit = 0;
    for (uint32_t p : px)
        if (UnpackRGBA8(p).r > 0.5f) ++lit;
    // Looser than the mesh check, because a pixel on the edge counts wholly or not at all: 0.01
    // allows 400 pixels.
    EXPECT_NEAR(lit / (200.0f * 200.0f), SampledShare(0.4f, 0, true), 0.01f);
    // Clockwise from the bottom: the lower-left quarter is full, the lower-right one empty.
    EXPECT_GT(UnpackRGBA8(px[150 * 200 + 50]).r, 0.5f);
    // Row 150 counts from the top. A fill of 0.4 sweeps 144 degrees; the pixel at column 50 lies
    // about 45 degrees into the turn, this one about 315.
    EXPECT_LT(UnpackRGBA8(px[150 * 200 + 150]).r, 0.5f);
    RenderDevice::SetCurrent(nullptr);
}

TEST_F(Drawing, HierarchyOrderTintsAndGroupAlphaInOneBatch) {
    NullRenderDevice device(1920, 1080);
    RenderDevice::SetCurrent(&device);
    Image* back = Square({0, 0, 100, 100}, Color::Red());
    Image* front = Square({50, 50, 100, 100}, Color::Blue());
    front->SetTint({0.5f, 0.5f, 0.5f, 1});
    auto* group = front->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Renderer::RenderFrame(device);

    std::vector<Color> colours;
    // A quad reaches the device as six vertices, so one colour is taken per quad, in drawing
    // order.
    for (const auto& call : device.drawCalls())
        for (size_t i = 0; i + 5 < call.vertices.size(); i += 6)
            colours.push_back(call.vertices[i].color);
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0], Color::Red());
    // Blue times the tint is (0, 0, 0.5, 1); the group then halves alpha alone and leaves the
    // colour channels as they are.
    EXPECT_EQ(colours[1], (Color{0, 0, 0.5f, 0.5f}));
    // Screen y up becomes device y down: the back square's top edge is at device row 980.
    ASSERT_EQ(device.drawCalls().size(), 1u);  // same texture: one device call
    float minY = 1e9f;
    // The first six vertices belong to the back square, which is drawn first. Its edges lie at
    // 1080 and 1080 - 100, and the smaller is the top.
    for (size_t i = 0; i < 6; ++i)
        minY = std::min(minY, device.drawCalls()[0].vertices[i].position.y);
    EXPECT_NEAR(minY, 980, 1e-3f);

    // An inactive object and a zero-alpha group draw nothing.
    back->gameObject()->SetActive(false);
    // The group sits on the front square only, which is why the back one has to be deactivated
    // separately.
    group->alpha = 0;
    device.Clear(Color::Black());
    Renderer::RenderFrame(device);
    EXPECT_TRUE(device.drawCalls().empty());
    RenderDevice::SetCurrent(nullptr);
}

TEST_F(Drawing, SlicedImagesKeepTheirBordersAndTextReusesItsTexture) {
    NullRenderDevice device(1920, 1080);
    RenderDevice::SetCurrent(&device);
    PixelArt art;
    art.frames.push_back({8, 8, std::vector<uint32_t>(64, PackRGBA8(Color::White()))});
    // Leaves a 4x4 centre inside the 8x8 sprite.
    art.border[0] = art.border[1] = art.border[2] = art.border[3] = 2;
    SpriteLibrary::Add("test/panel", art);
    Image* panel = Square({0, 0, 400, 300}, Color::White());
    panel->sprite = SpriteLibrary::Get("test/panel");
    panel->type = Image::Type::Sliced;
    UiMesh mesh;
    panel->PopulateMesh(mesh, *canvas);
    // Nine patches of four vertices each; the mesh holds four per quad, where the device receives
    // six.
    ASSERT_EQ(mesh.vertices.size(), 9u * 4u);
    // 2 sprite pixels at 16 per unit and 100 reference pixels per unit: 12.5 canvas units.
    EXPECT_NEAR(mesh.vertices[0 * 4 + 2].position.x, 12.5f, 1e-4f);
    // The last patch starts one border width before the right edge, at 387.5, so the borders don't
    // stretch with the panel.
    EXPECT_NEAR(mesh.vertices[8 * 4 + 0].position.x, 400 - 12.5f, 1e-4f);
    panel->fillCenter = false;
    mesh.Clear();
    panel->PopulateMesh(mesh, *canvas);
    EXPECT_EQ(mesh.vertices.size(), 8u * 4u);

    Text* label = Box(canvasRect, {500, 500, 400, 100}, "label")->gameObject()->AddComponent<Text>();
    label->text = "LEVEL 1";
    label->fontSize = 40;
    label->outlineWidth = 3;
    label->alignment = TextAnchor::MiddleCenter;
    device.Clear(Color::Black());
    Renderer::RenderFrame(device);
    const auto& calls = device.drawCalls();
    ASSERT_FALSE(calls.empty());
    const auto& textCall = calls.back();
    // The whole string is a single quad, so the count doesn't depend on the text's length.
    EXPECT_EQ(textCall.vertices.size(), 5u * 6u);  // four outline copies, then the glyphs
    EXPECT_EQ(textCall.vertices.back().color, Color::White());
    const TextureId first = textCall.texture;
    // Colour travels in the vertices, so a recoloured label can keep the same texture.
    label->color = Color::Yellow();
    device.Clear(Color::Black());
    Renderer::RenderFrame(device);
    EXPECT_EQ(device.drawCalls().back().texture, first);
    EXPECT_EQ(device.drawCalls().back().vertices.back().color, Color::Yellow());
    RenderDevice::SetCurrent(nullptr);
}

TEST_F(Drawing, CoverFillsTheRectangleAndCropsTheSpriteToItsProportions) {
    NullRenderDevice device(1920, 1080);
    RenderDevice::SetCurrent(&device);
    PixelArt art;
    art.frames.push_back({16, 9, std::vector<uint32_t>(16 * 9, PackRGBA8(Color::White()))});
    SpriteLibrary::Add("test/backdrop", art);
    const Sprite* sprite = SpriteLibrary::Get("test/backdrop");
    ASSERT_NE(sprite, nullptr);
    // Dividing by this region's size below makes the shares independent of where the sprite lies
    // in its texture.
    const Vec2 a = sprite->uvMin(), b = sprite->uvMax();
    struct Case {
        Rect at;
        float uShare, vShare;  // of the sprite's texture region shown
    };
    // A 16:9 sprite on a square keeps 9/16 of its width; on 32:9 it keeps half its height.
    const Case cases[] = {
        {{0, 0, 400, 400}, 9.0f / 16.0f, 1}, {{0, 0, 1600, 450}, 1, 0.5f}, {{0, 0, 320, 180}, 1, 1}};
    // On 400x400 the sprite scales to about 711x400, and 400/711 is 9/16. On 1600x450 it scales to
    // 1600x900, of which half the height shows. 320x180 already has its proportions, so nothing is
    // cropped.
    for (const Case& c : cases) {
        Image* img = Square(c.at, Color::White());
        img->sprite = sprite;
        img->cover = true;
        img->rectTransform()->SetPivot({0.5f, 0.5f});  // the crop is around the pivot
        UiMesh mesh;
        img->PopulateMesh(mesh, *canvas);
        // Still one quad: the crop is made by narrowing the texture coordinates, while the
        // geometry keeps the full rectangle.
        ASSERT_EQ(mesh.vertices.size(), 4u);
        float x0 = 1e9f, x1 = -1e9f, u0 = 1e9f, u1 = -1e9f, v0 = 1e9f, v1 = -1e9f;
        for (const Vertex& v : mesh.vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x);
            v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
        }
        EXPECT_NEAR(x1 - x0, c.at.width, 1e-3f);
        EXPECT_NEAR((u1 - u0) / (b.x - a.x), c.uShare, 1e-4f);
        EXPECT_NEAR((v1 - v0) / (b.y - a.y), c.vShare, 1e-4f);
        // Centred crop.
        EXPECT_NEAR((u0 + u1) / 2, (a.x + b.x) / 2, 1e-4f);
        EXPECT_NEAR((v0 + v1) / 2, (a.y + b.y) / 2, 1e-4f);
        img->gameObject()->SetActive(false);
    }
    RenderDevice::SetCurrent(nullptr);
}

TEST(UiSprites, EveryInterfaceSpriteLoadsAndTheSlicedOnesHaveBorders) {
    // Only errors that mention "ui/" count, so a problem with some other sprite doesn't fail this
    // test.
    for (const std::string& e : SpriteLibrary::Errors())
        EXPECT_EQ(e.find("ui/"), std::string::npos) << e;
    for (const char* name :
         {"ui/panel", "ui/button", "ui/button_red", "ui/button_blue", "ui/cell", "ui/frame", "ui/bar_back"}) {
        const Sprite* s = SpriteLibrary::Get(name);
        // Must stop the test on null, since the border is read next.
        ASSERT_NE(s, nullptr) << name;
        EXPECT_GT(s->border[0], 0) << name;
    }
    // These need only exist; no border is asked of them.
    for (const char* name : {"ui/icon_close", "ui/icon_check", "ui/icon_lock", "ui/icon_arrow",
                             "ui/bar_fill_red", "ui/bar_fill_green"})
        EXPECT_NE(SpriteLibrary::Get(name), nullptr) << name;
}

}  // namespace
}  // namespace engine

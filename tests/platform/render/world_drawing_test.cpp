/*
 * Renders small scenes into a device that records its draw calls, then checks the order, position
 * and size of the recorded vertices. SetUp makes that device current, creates the tagged camera
 * and registers a white square sprite; tests add objects, call Renderer::RenderFrame and read the
 * calls back. Objects added by a test are drawn without another engine step. The camera tests need
 * no drawing and check the coordinate mapping and the choice of main camera directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/null_render_device.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"

namespace engine {
namespace {

// A fresh engine, a 320x180 null device (16 px per unit with orthographic size 5.625) and a camera
// at the origin.
class WorldDrawing : public testing::Test {
  protected:
    void SetUp() override {
        device = std::make_unique<NullRenderDevice>(320, 180);
        RenderDevice::SetCurrent(device.get());
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        // The size is half the view height in units: 180 px / (2 x 5.625) = 16 px per unit, which
        // makes the view 20 units wide.
        camera->SetOrthographicSize(5.625f);
        PixelArt square;
        square.frames.push_back({2, 2, std::vector<uint32_t>(4, PackRGBA8(Color::White()))});
        SpriteLibrary::Add("test/square", square);
        engine.Step(16667);
    }
    // Runs before the members are destroyed. The device is destroyed ahead of the engine, so
    // without this the current-device pointer would dangle while the engine shuts down.
    void TearDown() override { RenderDevice::SetCurrent(nullptr); }

    // All these sprites share one image, so the tint is what identifies a sprite in the recorded
    // vertices.
    SpriteRenderer* AddSprite(Vec3 at, Color tint, int layer = 0, int order = 0) {
        GameObject* go = GameObject::Create("sprite");
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = SpriteLibrary::Get("test/square");
        r->color = tint;
        r->sortingLayer = layer;
        r->sortingOrder = order;
        return r;
    }

    // Tints of the quads drawn, in order (every quad is 6 vertices of one colour).
    std::vector<Color> DrawnTints() {
        std::vector<Color> out;
        // Walks the calls in sequence, so the result does not depend on how quads were batched.
        // Writing i + 5 < size avoids the unsigned wrap that size - 6 would give for a call with
        // fewer than six vertices.
        for (const auto& call : device->drawCalls())
            for (size_t i = 0; i + 5 < call.vertices.size(); i += 6)
                out.push_back(call.vertices[i].color);
        return out;
    }

    Engine engine;
    std::unique_ptr<NullRenderDevice> device;
    Camera* camera = nullptr;
};

TEST_F(WorldDrawing, SortsByLayerThenOrderThenDepthThenCreation) {
    const Color a{1, 0, 0}, b{0, 1, 0}, c{0, 0, 1}, d{1, 1, 0}, e{0, 1, 1}, f{1, 0, 1};
    AddSprite({0, 0, 0}, a, 1, 0);
    AddSprite({0, 0, 0}, b, 0, 5);
    AddSprite({0, 0, 5}, c, 0, 0);  // farther: before d
    AddSprite({0, 0, -1}, d, 0, 0);
    AddSprite({0, 0, -1}, e, 0, 0);  // same key as d, made later
    AddSprite({0, 0, 0}, f, -2, 9);
    Renderer::RenderFrame(*device);
    // f leads because layer -2 outranks its high order of 9. Within layer 0, c, d and e have order
    // 0 and precede b with 5; c is farthest, and d and e tie and keep creation order. a is last on
    // layer 1.
    EXPECT_EQ(DrawnTints(), (std::vector<Color>{f, c, d, e, b, a}));
    // Sprites of one atlas page join into a single device call.
    EXPECT_EQ(device->drawCalls().size(), 1u);
}

TEST_F(WorldDrawing, OnlyEnabledDrawablesOnActiveObjectsDraw) {
    SpriteRenderer* hidden = AddSprite({0, 0, 0}, Color::Red());
    SpriteRenderer* off = AddSprite({0, 0, 0}, Color::Green());
    AddSprite({0, 0, 0}, Color::Blue());
    // One sprite is switched off through its object and the other through its component. No engine
    // step follows, so the renderer must honour both at once.
    hidden->gameObject()->SetActive(false);
    off->SetEnabled(false);
    Renderer::RenderFrame(*device);
    EXPECT_EQ(DrawnTints(), (std::vector<Color>{Color::Blue()}));
    EXPECT_EQ(device->lastClearColor(), camera->backgroundColor);
}

TEST_F(WorldDrawing, SpriteQuadLandsWhereTheCameraPutsIt) {
    // 2 px sprite = 1/8 unit; at (2, 1) with the centre pivot its middle is at screen (192, 74) from the top.
    SpriteRenderer* r = AddSprite({2, 1, 0}, Color::White());
    r->gameObject()->transform()->SetLocalScale({8, 8, 1});  // one unit = 16 px wide
    Renderer::RenderFrame(*device);
    ASSERT_EQ(device->drawCalls().size(), 1u);
    const auto& v = device->drawCalls()[0].vertices;
    // The start values lie far outside the screen, so the first vertex replaces them.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vertex& p : v) {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
        minY = std::min(minY, p.position.y);
        maxY = std::max(maxY, p.position.y);
    }
    // World y points up but vertex y points down, so the middle is at 90 - 16 = 74. The sprite is
    // 16 px across, which puts the edges 8 px either side of 192 and 74.
    EXPECT_FLOAT_EQ(minX, 184);
    EXPECT_FLOAT_EQ(maxX, 200);
    EXPECT_FLOAT_EQ(minY, 66);
    EXPECT_FLOAT_EQ(maxY, 82);
}

TEST_F(WorldDrawing, TiledSpriteCoversItsSizeWithPartialTilesAtTheEdges) {
    SpriteRenderer* r = AddSprite({0, 0, 0}, Color::White());
    r->drawMode = SpriteDrawMode::Tiled;
    r->size = {0.3f, 0.125f};  // tiles are 0.125 units: 2.4 columns, 1 row
    Renderer::RenderFrame(*device);
    // at(0) throws when nothing was drawn, which fails the test instead of reading past the end.
    const auto& v = device->drawCalls().at(0).vertices;
    // 2.4 columns need three quads of six vertices, the last one cut short.
    EXPECT_EQ(v.size(), 3u * 6u);
    float maxX = -1e9f;
    for (const Vertex& p : v)
        maxX = std::max(maxX, p.position.x);
    // The size is centred on the object, so the right edge is 0.15 units out, at 162.4 px. An
    // uncut third tile would reach 0.225 units, or 163.6 px.
    EXPECT_NEAR(maxX, 160 + 0.15f * 16, 1e-3f);
}

TEST_F(WorldDrawing, LineWidthIsInWorldUnits) {
    GameObject* go = GameObject::Create("laser");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{-1, 0, 0}, {1, 0, 0}});
    line->SetWidth(0.5f);
    Renderer::RenderFrame(*device);
    const auto& v = device->drawCalls().at(0).vertices;
    // The line runs along x, so its vertical extent comes from the width alone.
    float minY = 1e9f, maxY = -1e9f;
    for (const Vertex& p : v) {
        minY = std::min(minY, p.position.y);
        maxY = std::max(maxY, p.position.y);
    }
    EXPECT_FLOAT_EQ(maxY - minY, 8);  // half a unit at 16 px per unit
}

TEST_F(WorldDrawing, OverlaysDrawAfterTheWorldByOrder) {
    std::vector<int> seen;
    AddSprite({0, 0, 0}, Color::White());
    Renderer::AddOverlay(10, [&](RenderDevice&) { seen.push_back(10); });
    const int h = Renderer::AddOverlay(-1, [&](RenderDevice&) { seen.push_back(-1); });
    // Records the number of draw calls so far instead of its order: 1 proves that the world sprite
    // was submitted before the overlays ran. The cast holds because the fixture's own device is
    // the one passed to RenderFrame.
    Renderer::AddOverlay(0, [&](RenderDevice& d) {
        seen.push_back(static_cast<int>(static_cast<NullRenderDevice&>(d).drawCalls().size()));
    });
    Renderer::RenderFrame(*device);
    EXPECT_EQ(seen, (std::vector<int>{-1, 1, 10}));
    Renderer::RemoveOverlay(h);
    seen.clear();
    Renderer::RenderFrame(*device);
    // The count is 1 again, so the device's recorded calls do not pile up from one frame to the
    // next.
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
}

// Screen points count pixels from the bottom-left corner, unlike the drawn vertices, and their z
// is the distance in front of the camera: 0 - (-10) = 10.
struct CameraCase {
    Vec3 cameraAt;
    float size;
    Vec3 world;
    Vec3 screen;
};

TEST_F(WorldDrawing, CameraMapsWorldToScreenAndBack) {
    // The last case doubles the size, which halves the scale to 8 px per unit: 160 + 5 x 8 = 200.
    const CameraCase cases[] = {
        {{0, 0, -10}, 5.625f, {0, 0, 0}, {160, 90, 10}},
        {{0, 0, -10}, 5.625f, {-10, -5.625f, 0}, {0, 0, 10}},
        {{3, 2, -10}, 5.625f, {3, 2, 0}, {160, 90, 10}},
        {{0, 0, -10}, 11.25f, {5, 0, 0}, {200, 90, 10}},
    };
    for (const CameraCase& c : cases) {
        camera->transform()->SetPosition(c.cameraAt);
        camera->SetOrthographicSize(c.size);
        const Vec3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
        const Vec3 back = camera->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
    }
    // The loop ends with size 11.25, so the camera is set back before its view is checked. The
    // rectangle is given by its lowest corner, then width and height.
    camera->transform()->SetPosition({0, 0, -10});
    camera->SetOrthographicSize(5.625f);
    EXPECT_EQ(camera->ViewRect(), Rect(-10, -5.625f, 20, 11.25f));
}

TEST_F(WorldDrawing, MainCameraPrefersTheTaggedOne) {
    GameObject* other = GameObject::Create("Other");
    auto* second = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    // With the tagged camera disabled, the untagged one takes over.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    Destroy(other);
    engine.Step(16667);
    // The tagged camera still exists but is disabled, so null shows that a disabled camera is not
    // used even as a last resort.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/null_render_device.h"
#include "platform/render/renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_ghost.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/skeleton/test_skeleton_data.h"
#include "tests/support/test_world.h"

namespace engine {

namespace {

// A fresh engine, a 320x180 null device and a camera at the origin showing 16 px per unit, so
// unit (x, y) lands on pixel (160 + 16x, 90 - 16y).
class SkeletonComponents : public testing::Test {
  protected:
    void SetUp() override {
        data = TestSkeletonData();
        ASSERT_TRUE(data);
        RenderDevice::SetCurrent(&device);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>()->SetOrthographicSize(5.625f);
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        RenderDevice::SetCurrent(nullptr);
    }

    SkeletonAnimation* MakeFigure(Vec3 at) {
        GameObject* go = GameObject::Create("figure");
        go->transform()->SetPosition(at);
        auto* anim = go->AddComponent<SkeletonAnimation>();
        anim->Initialize(data);
        anim->skeleton().SetSkin("a");
        anim->skeleton().SetSlotsToSetupPose();
        anim->Advance(0);
        return anim;
    }

    // Every vertex drawn this frame, in order.
    std::vector<Vertex> Drawn() {
        Renderer::RenderFrame(device);
        std::vector<Vertex> out;
        for (const auto& call : device.drawCalls())
            out.insert(out.end(), call.vertices.begin(), call.vertices.end());
        return out;
    }

    TestWorld world;
    NullRenderDevice device{320, 180};
    std::shared_ptr<const SkeletonData> data;
};

float MinX(const std::vector<Vertex>& v, size_t from, size_t count) {
    float m = 1e9f;
    for (size_t i = from; i < from + count; ++i)
        m = std::min(m, v[i].position.x);
    return m;
}

TEST_F(SkeletonComponents, WorldSkeletonDrawsAtItsObjectWithItsColoursAndMirrorsWhenTurned) {
    SkeletonAnimation* figure = MakeFigure({1, 0, 0});
    figure->skeleton().color = {0.5f, 1, 1, 0.25f};
    std::vector<Vertex> v = Drawn();
    ASSERT_EQ(v.size(), 12u);  // two quads: body, then glove
    // Body: 1 unit square centred on the object at x 1 -> pixels 168..184.
    EXPECT_NEAR(MinX(v, 0, 6), 168, 1e-3);
    EXPECT_EQ(v[0].color, Color(0.5f, 1, 1, 0.25f));
    // Glove on the hand 2 units to the right; its slot tint and alpha multiply in.
    EXPECT_NEAR(MinX(v, 6, 6), 160 + 16 * 2.75f, 1e-3);
    EXPECT_NEAR(v[6].color.r, 0.5f, 1e-6);
    EXPECT_NEAR(v[6].color.g, 0, 1e-6);
    EXPECT_NEAR(v[6].color.a, 0.25f * 128 / 255.0f, 1e-6);
    // A turn of 180 about y puts the hand 2 units to the left.
    figure->transform()->SetLocalEulerAngles({0, 180, 0});
    v = Drawn();
    EXPECT_NEAR(MinX(v, 6, 6), 160 + 16 * -1.25f, 1e-3);
    // Sorting order is the world drawable's.
    SkeletonAnimation* front = MakeFigure({0, 0, 0});
    front->skeleton().color = Color::Red();
    figure->sortingOrder = 5;
    v = Drawn();
    ASSERT_EQ(v.size(), 24u);
    EXPECT_EQ(v[0].color, Color::Red());
    // Invisible: nothing drawn.
    figure->skeleton().color.a = 0;
    front->gameObject()->SetActive(false);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(SkeletonComponents, AdvancesByGameTimeTimesItsOwnScale) {
    SkeletonAnimation* figure = MakeFigure({0, 0, 0});
    int hits = 0;
    figure->state().AddEventListener([&hits](TrackEntry&, const Event&) { ++hits; });
    TrackEntry* entry = figure->state().SetAnimation(0, "loop", true);
    Time::SetTimeScale(0.5f);
    world.StepSeconds(1);
    EXPECT_NEAR(entry->trackTime(), 0.5, 0.02);
    EXPECT_EQ(hits, 1);
    figure->state().timeScale = 2;
    world.StepSeconds(1);
    EXPECT_NEAR(entry->trackTime(), 1.5, 0.03);
    EXPECT_EQ(hits, 2);
    Time::SetTimeScale(0);
    world.StepSeconds(1);
    EXPECT_NEAR(entry->trackTime(), 1.5, 0.03);
    // Interface skeletons may run on real time instead.
    figure->useUnscaledTime = true;
    world.StepSeconds(0.5);
    EXPECT_NEAR(entry->trackTime(), 2.5, 0.05);
}

TEST_F(SkeletonComponents, TemplateFieldsLoadWearAndPlayAtWakeUp) {
    SkeletonData::ClearCache();
    GameObject* go = nullptr;
    SkeletonAnimation* anim = nullptr;
    BuildObjects([&] {
        go = GameObject::Create("hero");
        anim = go->AddComponent<SkeletonAnimation>();
        anim->skeletonDataName = "testfigure";
        anim->initialSkinName = "red";
        anim->initialAnimation = "walk";
    });
    ASSERT_TRUE(anim->valid());
    ASSERT_TRUE(anim->state().GetCurrent(0));
    EXPECT_EQ(anim->state().GetCurrent(0)->animation().name, "walk");
    EXPECT_TRUE(anim->state().GetCurrent(0)->loop);
    EXPECT_EQ(anim->skeleton().skin()->name(), "red");
    EXPECT_NE(anim->skeleton().FindSlot("head")->attachment, nullptr);
}

TEST_F(SkeletonComponents, TrailLeavesFadingCopiesOnlyWhileOn) {
    SkeletonAnimation* figure = MakeFigure({0, 0, 0});
    auto* ghost = figure->gameObject()->AddComponent<SkeletonGhost>();
    ghost->spawnInterval = 0.05f;
    ghost->fadeTime = 0.5f;
    ghost->maximumGhosts = 20;
    world.Step(30);
    EXPECT_EQ(ghost->ghostCount(), 0);
    ghost->SetGhosting(true);
    world.Step(1);
    EXPECT_EQ(ghost->ghostCount(), 1);  // the first copy at once
    for (int i = 0; i < 12; ++i) {
        figure->transform()->Translate({0.25f, 0, 0});
        world.Step(1);
    }
    const int whileOn = ghost->ghostCount();
    EXPECT_GE(whileOn, 4);
    // Copies stay where they were left, behind the moved figure, and fainter than it.
    std::vector<Vertex> v = Drawn();
    ASSERT_EQ(v.size(), static_cast<size_t>(whileOn + 1) * 12);
    EXPECT_LT(MinX(v, 0, 6), MinX(v, v.size() - 12, 6));
    EXPECT_LT(v[0].color.a, 1);
    ghost->SetGhosting(false);
    world.Step(6);
    EXPECT_LE(ghost->ghostCount(), whileOn);  // nothing new
    world.StepSeconds(0.6);
    EXPECT_EQ(ghost->ghostCount(), 0);  // all faded
    EXPECT_EQ(Drawn().size(), 12u);
}

TEST_F(SkeletonComponents, InterfaceSkeletonDrawsInsideItsCanvasWithTheGraphicTint) {
    Input::SetScreenSize(320, 180);
    RectTransform* canvasRect = RectTransform::Create("Canvas");
    canvasRect->gameObject()->AddComponent<Canvas>();
    canvasRect->gameObject()->AddComponent<CanvasScaler>()->uiScaleMode =
        CanvasScaler::ScaleMode::ConstantPixelSize;
    RectTransform* rt = RectTransform::Create("hero", canvasRect);
    auto* graphic = rt->gameObject()->AddComponent<SkeletonGraphic>();
    graphic->Initialize(data);
    graphic->skeleton().SetSkin("a");
    graphic->skeleton().SetSlotsToSetupPose();
    graphic->scale = 0.1f;  // 10 canvas units per skeleton unit
    graphic->color = {1, 1, 1, 0.5f};
    int ends = 0;
    graphic->state().AddCompleteListener([&ends](TrackEntry&) { ++ends; });
    graphic->state().SetAnimation(0, "short", true);
    world.StepSeconds(0.5);
    EXPECT_GE(ends, 4);
    // The world has nothing: every vertex is the canvas's, tinted by the graphic's colour.
    std::vector<Vertex> v = Drawn();
    ASSERT_EQ(v.size(), 12u);
    EXPECT_NEAR(v[0].color.a, 0.5f, 1e-6);
    EXPECT_NEAR(v[6].color.a, 0.5f * 128 / 255.0f, 1e-6);
    // Body centred on the canvas middle, 10 px wide.
    EXPECT_NEAR(MinX(v, 0, 6), 155, 0.5f);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "level/procamera_controller.h"
#include "level/room_setting.h"
#include "platform/camera/camera_controller.h"
#include "platform/camera/camera_numeric_boundaries.h"
#include "platform/camera/camera_rooms.h"
#include "platform/camera/camera_shake.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/render/camera.h"
#include "platform/storage/prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// A level camera following one plain object, with the zoom sizes given.
class CameraTest : public ::testing::Test {
  protected:
    void Build(float minSize, float maxSize) {
        engine::BuildObjects([&] {
            engine::GameObject* go = engine::GameObject::Create("Main Camera");
            auto* cam = go->AddComponent<engine::Camera>();
            auto* follow = go->AddComponent<engine::CameraController>();
            follow->followSmoothness = 0.12f;
            auto* bounds = go->AddComponent<engine::CameraNumericBoundaries>();
            auto* rooms = go->AddComponent<engine::CameraRooms>();
            rooms->SetEnabled(false);
            auto* shake = go->AddComponent<engine::CameraShake>();
            camera = go->AddComponent<ProcameraController>();
            camera->proCamera = follow;
            camera->camRoom = rooms;
            camera->camShake = shake;
            camera->camBounds = bounds;
            camera->camera = cam;
            camera->minSize = minSize;
            camera->maxSize = maxSize;
            camera->focus = engine::GameObject::Create("Focus")->transform();
            subject = engine::GameObject::Create("Subject")->transform();
        });
        camera->SetTarget({subject});
        world.Step(1);
    }

    // The view's edges: left, right, bottom, top.
    engine::Rect View() const {
        const engine::Vec2 c = camera->ViewCentre();
        const engine::Vec2 half = camera->proCamera->ViewHalfSize();
        return {c.x - half.x, c.y - half.y, 2 * half.x, 2 * half.y};
    }

    engine::TestWorld world;
    ProcameraController* camera = nullptr;
    engine::Transform* subject = nullptr;
};

// The zoom setting: read from the store (a first run stores minSize, which the clamp turns into
// a fraction), clamped into [0, 1] by every use, shown as minSize + setting * (maxSize - minSize),
// and saved when the camera goes.
TEST_F(CameraTest, ZoomSettingIsClampedShownAndSaved) {
    struct Case {
        std::optional<float> stored;
        float minSize, maxSize;
        float setting, size;
    };
    const Case cases[] = {
        {0.25f, 5, 9, 0.25f, 6},
        {1.3f, 5, 9, 1, 9},
        {-2, 5, 9, 0, 5},
        {std::nullopt, 5, 7, 1, 7},
        {std::nullopt, 0.5f, 3, 0.5f, 1.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? *c.stored : -99);
        world.Restart();
        engine::Prefs::DeleteAll();
        if (c.stored) engine::Prefs::SetFloat(ProcameraController::SETTING_ROOM, *c.stored);
        Build(c.minSize, c.maxSize);
        EXPECT_FLOAT_EQ(camera->ValueSetting(), c.setting);
        EXPECT_FLOAT_EQ(camera->ViewSize(), c.size);
        camera->SetValueSetting(1.3f);
        EXPECT_FLOAT_EQ(camera->ValueSetting(), 1);
        EXPECT_FLOAT_EQ(camera->ViewSize(), c.maxSize);
        camera->SetValueSetting(0.5f);
        camera->gameObject()->SetActive(false);
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(ProcameraController::SETTING_ROOM), 0.5f);
    }
}

// With a room on, the view stays inside it wherever in the room its subject goes; a room
// narrower than the view centres the view on it; a subject outside every room is followed freely.
TEST_F(CameraTest, RoomsClampTheView) {
    Build(5, 5);
    const engine::Rect room{0, 0, 40, 12};
    camera->AddRoom(room);
    camera->AddRoom({100, 0, 10, 12});  // narrower than a 16:9 view of size 5
    for (const engine::Vec2 p : {engine::Vec2{1, 1}, {20, 6}, {39, 11}, {2, 10}}) {
        SCOPED_TRACE(p.x);
        subject->SetPosition({p.x, p.y, 0});
        world.Step(120);
        const engine::Rect v = View();
        EXPECT_GE(v.xMin(), room.xMin() - 0.01f);
        EXPECT_LE(v.xMax(), room.xMax() + 0.01f);
        EXPECT_GE(v.yMin(), room.yMin() - 0.01f);
        EXPECT_LE(v.yMax(), room.yMax() + 0.01f);
    }
    subject->SetPosition({104, 3, 0});
    world.Step(120);
    EXPECT_NEAR(camera->ViewCentre().x, 105, 0.01f);
    subject->SetPosition({70, 30, 0});
    world.Step(120);
    EXPECT_NEAR(camera->ViewCentre().x, 70, 0.1f);
    EXPECT_NEAR(camera->ViewCentre().y, 30, 0.1f);

    camera->SetUpDefault();
    EXPECT_FALSE(camera->camRoom->enabled());
    EXPECT_TRUE(camera->camRoom->rooms().empty());
}

// The zoom panel slides below its place at 200 units a second while a boss area is open and
// back when it ends; a new level sets its slider from the saved setting, which applies it.
TEST_F(CameraTest, ZoomPanelLeavesDuringABossArea) {
    Build(5, 9);
    RoomSetting* panel = nullptr;
    engine::Slider* slider = nullptr;
    engine::BuildObjects([&] {
        engine::RectTransform* rt = engine::RectTransform::Create("RoomSetting");
        rt->SetAnchoredPosition({-24, 150});
        slider = engine::RectTransform::Create("Slider", rt)->gameObject()->AddComponent<engine::Slider>();
        slider->SetRange(0, 1);
        panel = rt->gameObject()->AddComponent<RoomSetting>();
        panel->slider = slider;
        panel->rectTransform = rt;
    });
    engine::RectTransform* rt = panel->rectTransform;
    EventDispatcher::Dispatch(EventKey::BossArea(true));
    world.StepSeconds(0.75);
    EXPECT_NEAR(rt->anchoredPosition().y, 0, 4);
    world.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -150);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, -24);
    EventDispatcher::Dispatch(EventKey::BossArea(false));
    world.StepSeconds(1.55);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 150);

    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(camera->ViewSize(), 7);
    camera->SetOrthographic(10);
    EventDispatcher::Dispatch(EventKey::EventSetupNewGame());
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_FLOAT_EQ(camera->ViewSize(), 7);
}

// Backdrop layers follow the view by their factor (the sky almost with it, the trees lagging),
// repeat every `wrap` units so they never run out, and the backdrop scales with the view's size.
TEST_F(CameraTest, ParallaxLayersFollowTheViewByTheirFactor) {
    Build(5, 5);
    engine::Transform* layers[2] = {};
    engine::BuildObjects([&] {
        engine::Transform* backdrop =
            engine::GameObject::Create("Backdrop", camera->transform())->transform();
        camera->backdrop = backdrop;
        camera->backdropViewSize = 10;
        for (auto*& layer : layers)
            layer = engine::GameObject::Create("Layer", backdrop)->transform();
    });
    camera->parallax = {{layers[0], 0.95f, 0}, {layers[1], 0.55f, 40}};
    const auto worldX = [&](int i) { return layers[i]->position().x; };
    world.Step(200);
    const float view0 = camera->ViewCentre().x, near0 = worldX(0), far0 = worldX(1);
    subject->SetPosition({60, 0, 0});
    world.Step(300);
    const float moved = camera->ViewCentre().x - view0;
    ASSERT_NEAR(moved, 60, 0.05f);
    EXPECT_NEAR(worldX(0) - near0, 0.95f * moved, 0.05f);
    // The far layer: 0.55 of the travel, give or take whole repeats (40 local units, 20 in the
    // world at half scale), and never more than one repeat from the view.
    const float off = worldX(1) - far0 - 0.55f * moved;
    EXPECT_NEAR(off - 20 * std::round(off / 20), 0, 0.05f);
    EXPECT_LT(std::fabs(layers[1]->localPosition().x), 40.01f);
    EXPECT_FLOAT_EQ(camera->backdrop->localScale().x, 0.5f);
    camera->SetOrthographic(10);
    world.Step(1);
    EXPECT_FLOAT_EQ(camera->backdrop->localScale().x, 1);
}

}  // namespace
}  // namespace game

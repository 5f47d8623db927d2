#include <gtest/gtest.h>

#include "platform/camera/camera_controller.h"
#include "platform/camera/camera_numeric_boundaries.h"
#include "platform/camera/camera_rooms.h"
#include "platform/camera/camera_shake.h"
#include "platform/camera/camera_trigger_boundaries.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace engine::test {
namespace {

constexpr int64_t kFrame = 1000000 / 60;

// A 1920x1080 camera of size 5 (half view 8.89 x 5) with a controller, following one target.
class CameraTest : public ::testing::Test {
  protected:
    CameraTest() {
        GameObject* go = GameObject::Create("camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        controller = go->AddComponent<CameraController>();
        controller->followSmoothness = 0;
        target = GameObject::Create("hero")->transform();
        controller->AddCameraTarget(target);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(kFrame);
    }
    Vec2 View() const { return camera->transform()->position().xy(); }

    Engine engine;
    Camera* camera = nullptr;
    CameraController* controller = nullptr;
    Transform* target = nullptr;
};

// The view centres on the targets' mid point, smoothed when asked, and keeps its z.
TEST_F(CameraTest, FollowsCentreOfTargets) {
    Transform* second = GameObject::Create("boss")->transform();
    second->SetPosition({10, 4, 0});
    controller->AddCameraTarget(second);
    Frames(1);
    EXPECT_NEAR(View().x, 5, 1e-4f);
    EXPECT_NEAR(View().y, 2, 1e-4f);
    EXPECT_FLOAT_EQ(camera->transform()->position().z, -10);

    controller->SetCameraTargets({target});
    controller->followSmoothness = 0.2f;
    Frames(6);  // 0.1 s: part of the way
    EXPECT_GT(View().x, 0.5f);
    EXPECT_LT(View().x, 4.5f);
    Frames(120);
    EXPECT_NEAR(View().x, 0, 1e-3f);
}

// Each side clamps on its own; a view wider than the bounds is centred between them.
TEST_F(CameraTest, ClampsToNumericBounds) {
    auto* nb = camera->gameObject()->AddComponent<CameraNumericBoundaries>();
    struct Case {
        const char* name;
        CameraBounds bounds;
        Vec2 targetPos, expected;
    };
    const float hw = 5 * 1920.0f / 1080.0f;
    const Case cases[] = {
        {"left", {false, false, true, false, 0, 0, -10, 0}, {-20, 0}, {-10 + hw, 0}},
        {"right", {false, false, false, true, 0, 0, 0, 30}, {40, 3}, {30 - hw, 3}},
        {"top and bottom", {true, true, false, false, 20, 0, 0, 0}, {0, -7}, {0, 5}},
        {"top only", {true, false, false, false, 20, 0, 0, 0}, {0, 30}, {0, 15}},
        {"narrower than the view", {false, false, true, true, 0, 0, 0, 4}, {50, 0}, {2, 0}},
        {"inside: untouched", {true, true, true, true, 50, -50, -50, 50}, {3, 4}, {3, 4}},
    };
    for (const Case& c : cases) {
        nb->bounds = c.bounds;
        nb->SetUseNumericBoundaries(true);
        target->SetPosition(Vec3(c.targetPos));
        Frames(1);
        EXPECT_NEAR(View().x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(View().y, c.expected.y, 1e-3f) << c.name;
    }
    nb->SetUseNumericBoundaries(false);
    target->SetPosition({-100, 0, 0});
    Frames(1);
    EXPECT_NEAR(View().x, -100, 1e-3f);
}

// Entering a room eases the view inside it over the room's 1 s; the boss room of a level.
TEST_F(CameraTest, MovesIntoRoomInOneSecond) {
    auto* rooms = camera->gameObject()->AddComponent<CameraRooms>();
    rooms->AddRoom(0, 0, 30, 12, 1.0f);  // view 17.8 x 10 fits inside
    target->SetPosition({1, 1, 0});      // in the room, near its corner
    Frames(1);
    const Vec2 start = View();
    EXPECT_LT(start.x, 5);
    EXPECT_EQ(rooms->currentRoomIndex(), 0);
    Frames(29);  // 0.5 s
    const Vec2 half = View();
    EXPECT_GT(half.x, start.x + 1);
    EXPECT_LT(half.x, 8.8f);
    Frames(31);  // past 1 s
    EXPECT_NEAR(View().x, 5 * 1920.0f / 1080.0f, 1e-3f);
    EXPECT_NEAR(View().y, 5, 1e-3f);

    rooms->RemoveAllRooms();
    Frames(1);
    EXPECT_NEAR(View().x, 1, 1e-3f);
    EXPECT_EQ(rooms->currentRoomIndex(), -1);
}

// The first preset shakes the view, which comes back exactly to rest afterwards.
TEST_F(CameraTest, ShakeReturnsToRest) {
    auto* shake = camera->gameObject()->AddComponent<CameraShake>();
    shake->shakePresets.push_back({"hit", {0.5f, 0.5f}, 0.5f, 12});
    target->SetPosition({3, 2, 0});
    Frames(1);
    shake->ShakeUsingPreset(0);
    float largest = 0;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        largest = std::max(largest, (View() - Vec2{3, 2}).Length());
        EXPECT_EQ(controller->restPosition(), Vec2(3, 2));
    }
    EXPECT_GT(largest, 0.1f);
    EXPECT_LE(largest, 0.5f * std::sqrt(2.0f));
    Frames(15);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(View(), Vec2(3, 2));
    shake->ShakeUsingPreset(7);  // no such preset: nothing
    EXPECT_FALSE(shake->isShaking());
}

// A game area on top of the boundaries trigger, as level maps place them.
class CountingArea final : public CameraTriggerBoundaries {
  public:
    int entered = 0, exited = 0;
    void EnteredTrigger() override {
        CameraTriggerBoundaries::EnteredTrigger();
        ++entered;
    }
    void ExitedTrigger() override { ++exited; }
};

// While the target is in the area the view is clamped to 10 units around it after the 1 s
// transition; the area reports each crossing once.
TEST_F(CameraTest, BoundaryTriggerClampsWhileInside) {
    auto* nb = camera->gameObject()->AddComponent<CameraNumericBoundaries>();
    GameObject* areaObject = GameObject::Create("area");
    areaObject->transform()->SetPosition({100, 0, 0});
    auto* area = areaObject->AddComponent<CountingArea>();
    area->triggerSize = {6, 6};

    target->SetPosition({97.5f, 9, 0});  // outside the area
    Frames(2);
    EXPECT_EQ(area->entered, 0);
    target->SetPosition({97.5f, 2, 0});
    Frames(1);
    EXPECT_EQ(area->entered, 1);
    EXPECT_TRUE(nb->useNumericBoundaries());
    Frames(61);
    // Limits are y in [-10, 10] and x in [90, 110]: the view (8.89 x 5 half) stays inside.
    EXPECT_NEAR(View().x, 90 + 5 * 1920.0f / 1080.0f, 1e-3f);
    EXPECT_NEAR(View().y, 2, 1e-3f);
    target->SetPosition({150, 2, 0});
    Frames(1);
    EXPECT_EQ(area->exited, 1);
    EXPECT_EQ(area->entered, 1);
}

}  // namespace
}  // namespace engine::test

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/one_way_platform.h"
#include "platform/physics/rigidbody2d.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// A one-way plank (top y = 3) above a floor (top y = 0), and a crate that starts on the floor.
class OneWayPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildObjects([this] {
            GameObject* floor = GameObject::Create("Floor");
            floor->transform()->SetPosition({0, -0.5f, 0});
            floor->AddComponent<BoxCollider2D>()->SetSize({20, 1});
            GameObject* plank = GameObject::Create("Plank");
            plank->transform()->SetPosition({0, 2.875f, 0});
            plank->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
            plank->AddComponent<OneWayPlatform>();
            plank->AddComponent<BoxCollider2D>()->SetSize({4, 0.25f});
            GameObject* crate = GameObject::Create("Crate");
            crate->transform()->SetPosition({0, 0.5f, 0});
            body = crate->AddComponent<Rigidbody2D>();
            body->SetFixedRotation(true);
            crate->AddComponent<BoxCollider2D>()->SetSize({0.6f, 1});
        });
        world.Step(30);
    }

    TestWorld world;
    Rigidbody2D* body = nullptr;
};

TEST_F(OneWayPlatformTest, ABodyJumpsUpThroughThePlankAndLandsOnIt) {
    body->SetVelocity({0, 12});  // rises about 7 units: well past the plank
    world.Step(180);
    EXPECT_NEAR(body->position().y, 3.5f, 0.05f);  // resting on the plank's top
}

TEST_F(OneWayPlatformTest, ABodyWalkingIntoThePlankFromTheSidePassesUnder) {
    body->SetGravityScale(0);
    body->SetPosition({-4, 2.5f});  // its middle level with the plank
    body->SetVelocity({6, 0});
    world.Step(60);
    EXPECT_GT(body->position().x, 1.0f);  // through the plank's end at x = -2
    EXPECT_NEAR(body->position().y, 2.5f, 0.01f);
}

}  // namespace
}  // namespace engine

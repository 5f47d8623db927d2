// Bodies drawn between their last two physics steps while the game keeps to the steps.
#include <cmath>

#include "physics_fixture.h"

namespace engine::test {
namespace {

constexpr int64_t kFrame = 1000000 / 60;

class InterpolationTest : public PhysicsTest {
  protected:
    // A floating body at `x` moving right at `speed` units/s.
    Rigidbody2D* Runner(float x, float speed) {
        GameObject* go = MakeBox("runner", {x, 0}, {0.6f, 1.8f}, RigidbodyType2D::Dynamic);
        auto* rb = go->GetComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetFixedRotation(true);
        rb->SetVelocity({speed, 0});
        return rb;
    }
    void Frame() { engine.Step(kFrame); }
};

// At 60 frames a second over 50 steps a second the stepped x repeats one frame in six, while the
// drawn x advances by the same amount every frame; the transform holds the drawn x only inside
// the render bracket and gets its stepped pose back bit for bit.
TEST_F(InterpolationTest, DrawnPoseAdvancesEveryFrameAndTheStepPoseComesBack) {
    Rigidbody2D* rb = Runner(0, 9);
    for (int i = 0; i < 6; ++i)
        Frame();
    int repeats = 0;
    float lastStepped = rb->position().x, lastDrawn = rb->drawnPosition().x;
    for (int i = 0; i < 60; ++i) {
        Frame();
        const float stepped = rb->position().x;
        const float drawn = rb->drawnPosition().x;
        if (stepped == lastStepped) ++repeats;
        EXPECT_NEAR(drawn - lastDrawn, 0.15f, 0.001f) << "frame " << i;
        // Drawn at most one step behind the physics.
        EXPECT_LE(drawn, stepped + 1e-4f);
        EXPECT_GE(drawn, stepped - 9 * 0.02f - 1e-4f);

        const Vec3 local = rb->transform()->localPosition();
        engine.BeginRender();
        EXPECT_NEAR(rb->transform()->position().x, drawn, 1e-5f);
        engine.EndRender();
        EXPECT_EQ(rb->transform()->localPosition(), local);
        lastStepped = stepped;
        lastDrawn = drawn;
    }
    EXPECT_EQ(repeats, 10);
}

// Moving the body or its transform between steps is a teleport: drawn where it lands, and the
// next blend starts there instead of sweeping across the room.
TEST_F(InterpolationTest, TeleportsAreDrawnWhereTheyLand) {
    Rigidbody2D* rb = Runner(0, 9);
    for (int i = 0; i < 10; ++i)
        Frame();
    struct Case {
        const char* how;
        void (*teleport)(Rigidbody2D*);
    };
    const Case cases[] = {
        {"SetPosition",
         [](Rigidbody2D* b) {
             b->SetPosition({40, 3});
         }},
        {"transform",
         [](Rigidbody2D* b) {
             b->transform()->SetPosition({40, 3, 0});
         }},
    };
    for (const Case& c : cases) {
        rb->SetPosition({0, 0});
        Frame();
        Frame();
        c.teleport(rb);
        EXPECT_EQ(rb->drawnPosition(), (Vec2{40, 3})) << c.how;
        engine.BeginRender();
        EXPECT_EQ(rb->transform()->position().xy(), (Vec2{40, 3})) << c.how;
        engine.EndRender();
        for (int i = 0; i < 3; ++i) {
            Frame();
            EXPECT_GE(rb->drawnPosition().x, 40.0f) << c.how;
            EXPECT_NEAR(rb->drawnPosition().y, 3.0f, 1e-4f) << c.how;
        }
    }
}

// Interpolation is per body: off, the drawn pose is the stepped one; a collider object below an
// interpolating body is drawn shifted with it.
TEST_F(InterpolationTest, OffPerBodyAndChildrenFollowTheirBody) {
    Rigidbody2D* plain = Runner(0, 9);
    plain->SetInterpolation(RigidbodyInterpolation2D::None);
    Rigidbody2D* smooth = Runner(0, 9);
    GameObject* hand = GameObject::Create("hand", smooth->transform());
    hand->transform()->SetLocalPosition({0.5f, 1, 0});
    for (int i = 0; i < 7; ++i)
        Frame();
    EXPECT_EQ(plain->drawnPosition(), plain->position());
    const Vec2 shift = smooth->drawnPosition() - smooth->position();
    ASSERT_LT(shift.x, -0.01f);  // 7 frames leave part of a step owed
    const Vec3 drawnHand = Rigidbody2D::DrawnPositionOf(hand->transform());
    EXPECT_NEAR(drawnHand.x, hand->transform()->position().x + shift.x, 1e-5f);
    EXPECT_NEAR(drawnHand.y, hand->transform()->position().y, 1e-5f);

    engine.BeginRender();
    EXPECT_EQ(plain->transform()->position().x, plain->position().x);
    EXPECT_NEAR(hand->transform()->position().x, drawnHand.x, 1e-5f);
    engine.EndRender();
}

// A spinning body is drawn turned part way between its steps, and its rotation is restored.
TEST_F(InterpolationTest, RotationBlendsAndIsRestored) {
    GameObject* go = MakeBox("wheel", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    auto* rb = go->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetAngularDrag(0);
    rb->SetAngularVelocity(90);
    for (int i = 0; i < 7; ++i)
        Frame();
    const float stepped = rb->rotation();
    const float drawn = rb->drawnRotation();
    EXPECT_LT(drawn, stepped);
    EXPECT_GT(drawn, stepped - 90 * 0.02f - 1e-3f);
    const Vec3 euler = go->transform()->localEulerAngles();
    engine.BeginRender();
    EXPECT_NEAR(go->transform()->eulerAngles().z, std::fmod(drawn + 360.0f, 360.0f), 1e-3f);
    engine.EndRender();
    EXPECT_EQ(go->transform()->localEulerAngles(), euler);
}

}  // namespace
}  // namespace engine::test

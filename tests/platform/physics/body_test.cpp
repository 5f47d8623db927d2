#include "physics_fixture.h"

namespace engine::test {
namespace {

using Type = RigidbodyType2D;

// A collider on a child attaches to the parent's body with its offset and moves with it.
TEST_F(PhysicsTest, ChildColliderMovesWithBody) {
    GameObject* hero = GameObject::Create("hero");
    hero->transform()->SetPosition({0, 10, 0});
    auto* rb = hero->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    GameObject* feet = GameObject::Create("feet", hero->transform());
    feet->transform()->SetLocalPosition({0, -1, 0});
    auto* box = feet->AddComponent<BoxCollider2D>();
    box->SetOffset({0.5f, 0});
    box->SetSize({0.5f, 0.5f});

    EXPECT_EQ(box->attachedRigidbody(), rb);
    ASSERT_EQ(rb->attachedColliders().size(), 1u);
    rb->SetVelocity({5, 0});
    StepFixed(10);  // 1 unit to the right
    const Rect b = box->bounds();
    EXPECT_NEAR(b.center().x, 1.5f, 1e-3f);
    EXPECT_NEAR(b.center().y, 9.0f, 1e-3f);
    EXPECT_NEAR(feet->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 9.0f}), box);
}

// Moving a child collider's transform (not the body) moves the shape within the body.
TEST_F(PhysicsTest, MovedChildColliderReshapesOnItsBody) {
    GameObject* hero = GameObject::Create("hero");
    hero->AddComponent<Rigidbody2D>()->SetBodyType(Type::Kinematic);
    GameObject* hand = GameObject::Create("hand", hero->transform());
    auto* circle = hand->AddComponent<CircleCollider2D>();
    hand->transform()->SetLocalPosition({2, 0, 0});
    hand->transform()->SetLocalScale({2, 2, 1});
    StepFixed();
    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 0}), circle);  // radius 0.5 scaled by 2
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}), nullptr);
}

// Moving the transform of an object with a body teleports the body at the next step.
TEST_F(PhysicsTest, MovingTransformMovesBody) {
    GameObject* crate = MakeBox("crate", {0, 0}, {1, 1}, Type::Dynamic);
    crate->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    GameObject* rock = MakeStatic("rock", {0, 0}, {1, 1});
    crate->transform()->SetPosition({20, 0, 0});
    rock->transform()->SetPosition({-20, 0, 0});
    StepFixed();
    EXPECT_NEAR(crate->GetComponent<Rigidbody2D>()->position().x, 20.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), crate->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({-20, 0}), rock->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

// Mass is 1 whatever the collider size, so an impulse of (a, 0) gives a velocity of a.
TEST_F(PhysicsTest, ImpulseAndGravityScale) {
    GameObject* big = MakeBox("big", {0, 0}, {3, 3}, Type::Dynamic);
    auto* rb = big->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 4.0f, 1e-4f);
    rb->SetMass(2);
    rb->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 6.0f, 1e-4f);

    GameObject* heavy = MakeBox("heavy", {10, 0}, {1, 1}, Type::Dynamic);
    heavy->GetComponent<Rigidbody2D>()->SetGravityScale(2);
    StepFixed(50);  // 1 s
    EXPECT_NEAR(big->transform()->position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(heavy->GetComponent<Rigidbody2D>()->velocity().y, -2 * 9.81f, 0.05f);
}

// Settings made before the body exists (as a template does) apply when it wakes.
TEST_F(PhysicsTest, SettingsBeforeWakeApply) {
    GameObject* arrow = nullptr;
    BuildObjects([&] {
        arrow = GameObject::Create("arrow");
        auto* rb = arrow->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetVelocity({10, 0});
        rb->SetFixedRotation(true);
        arrow->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    });
    StepFixed(5);
    EXPECT_NEAR(arrow->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(arrow->transform()->position().y, 0.0f, 1e-5f);
}

// A body that is not simulated touches nothing and is not found; a body added later takes over
// the object's collider from its own static body.
TEST_F(PhysicsTest, SimulatedOffAndLateBody) {
    GameObject* crate = MakeStatic("crate", {0, 0}, {1, 1});
    auto* box = crate->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto* rb = crate->AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    StepFixed(25);
    EXPECT_LT(crate->transform()->position().y, -1.0f);

    rb->SetSimulated(false);
    const float y = crate->transform()->position().y;
    StepFixed(5);
    EXPECT_FLOAT_EQ(crate->transform()->position().y, y);
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), nullptr);

    Destroy(rb);
    StepFixed();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);  // back on a static body of its own
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), box);
}

// Rotation: free bodies topple and write their angle back; fixed ones never turn.
TEST_F(PhysicsTest, RotationWrittenBackUnlessFixed) {
    MakeStatic("floor", {0, -0.5f}, {20, 1});
    GameObject* free = MakeBox("free", {0, 1.0f}, {0.2f, 2}, Type::Dynamic);
    GameObject* fixed = MakeBox("fixed", {5, 1.0f}, {0.2f, 2}, Type::Dynamic);
    fixed->GetComponent<Rigidbody2D>()->SetFixedRotation(true);
    for (GameObject* go : {free, fixed})
        go->GetComponent<Rigidbody2D>()->SetAngularVelocity(90);
    StepFixed(100);
    EXPECT_NEAR(std::fabs(free->GetComponent<Rigidbody2D>()->rotation()), 90.0f, 5.0f);
    EXPECT_NEAR(std::fabs(std::remainder(free->transform()->eulerAngles().z, 360.0f)), 90.0f, 5.0f);
    EXPECT_FLOAT_EQ(fixed->transform()->eulerAngles().z, 0.0f);
}

}  // namespace
}  // namespace engine::test

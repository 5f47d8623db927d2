#include "physics_fixture.h"

namespace engine::test {
namespace {

using Type = RigidbodyType2D;

// A box dropped on tagged ground: enter once with the contact facing the box, stays while it
// rests, an exit when it is lifted away; both sides see the other body.
TEST_F(PhysicsTest, CollisionEnterStayExitWithContacts) {
    GameObject* ground = MakeStatic("ground", {0, 0}, {10, 1});
    ground->SetTag("Ground");
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* box = MakeBox("box", {0, 2}, {1, 1}, Type::Dynamic);
    auto* boxLog = box->AddComponent<ContactLog>();

    StepFixed(60);
    ASSERT_EQ(boxLog->Count("CollisionEnter", "ground"), 1);
    EXPECT_EQ(groundLog->Count("CollisionEnter", "box"), 1);
    EXPECT_GT(boxLog->Count("CollisionStay", "ground"), 10);
    EXPECT_NEAR(box->transform()->position().y, 1.0f, 0.02f);

    const Collision2D& hit = boxLog->collisions.front();
    EXPECT_TRUE(hit.gameObject()->CompareTag("Ground"));
    EXPECT_EQ(hit.rigidbody, nullptr);  // the ground has no body of its own
    EXPECT_EQ(hit.otherRigidbody, box->GetComponent<Rigidbody2D>());
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-4f);  // from the ground up to the box
    EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.02f);
    EXPECT_GT(hit.relativeVelocity.y, 1.0f);  // the ground comes at the falling box
    const Collision2D& seenByGround = groundLog->collisions.front();
    EXPECT_EQ(seenByGround.rigidbody, box->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(seenByGround.contacts[0].normal.y, -1.0f, 1e-4f);

    box->GetComponent<Rigidbody2D>()->SetPosition({0, 5});
    StepFixed();
    EXPECT_EQ(boxLog->Count("CollisionExit", "ground"), 1);
    EXPECT_EQ(groundLog->Count("CollisionExit", "box"), 1);
}

// A solid collider switched to a trigger stops blocking: the resting box falls through, with
// a collision exit and then a trigger enter.
TEST_F(PhysicsTest, ColliderSwitchedToTriggerStopsBlocking) {
    GameObject* floor = MakeStatic("floor", {0, 0}, {4, 1});
    GameObject* box = MakeBox("box", {0, 1}, {1, 1}, Type::Dynamic);
    auto* log = box->AddComponent<ContactLog>();
    StepFixed(20);
    EXPECT_NEAR(box->transform()->position().y, 1.0f, 0.02f);

    floor->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    StepFixed(50);
    EXPECT_LT(box->transform()->position().y, -1.0f);
    EXPECT_EQ(log->Count("CollisionExit", "floor"), 1);
    EXPECT_EQ(log->Count("TriggerEnter", "floor"), 1);
    EXPECT_EQ(log->Count("TriggerExit", "floor"), 1);
}

// A hanging (static) body made dynamic falls; a dynamic body made static stops at once.
TEST_F(PhysicsTest, BodyTypeChangesAtRunTime) {
    GameObject* sword = MakeBox("sword", {0, 5}, {0.2f, 1}, Type::Static);
    StepFixed(10);
    EXPECT_FLOAT_EQ(sword->transform()->position().y, 5.0f);
    auto* rb = sword->GetComponent<Rigidbody2D>();
    rb->SetBodyType(Type::Dynamic);
    StepFixed(25);  // 0.5 s: about g t^2 / 2 = 1.2 units
    EXPECT_NEAR(sword->transform()->position().y, 5.0f - 1.23f, 0.1f);
    rb->SetBodyType(Type::Static);
    const float y = sword->transform()->position().y;
    StepFixed(10);
    EXPECT_FLOAT_EQ(sword->transform()->position().y, y);
}

// Layers the matrix keeps apart pass through each other.
TEST_F(PhysicsTest, IgnoredLayersPassThrough) {
    MakeStatic("floor", {0, 0}, {4, 1})->SetLayer(3);
    GameObject* ghost = MakeBox("ghost", {0, 1.5f}, {1, 1}, Type::Dynamic);
    ghost->SetLayer(5);
    Physics2D::IgnoreLayerCollision(3, 5);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(5, 3));
    StepFixed(40);
    EXPECT_LT(ghost->transform()->position().y, -1.0f);
}

// Carries whoever lands on it by its own displacement of each frame, late in the frame.
class CarryingPlatform : public Component {
  public:
    Vec3 speed;  // units per second
    GameObject* rider = nullptr;
    Vec3 startP;
    void Start() override { startP = transform()->position(); }
    void Update() override { transform()->SetPosition(transform()->position() + speed * Time::deltaTime()); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        if (c.rigidbody) rider = c.rigidbody->gameObject();
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        if (c.rigidbody && c.rigidbody->gameObject() == rider) rider = nullptr;
    }
    void LateUpdate() override {
        const Vec3 distance = transform()->position() - startP;
        if (rider) rider->transform()->SetPosition(rider->transform()->position() + distance);
        startP = transform()->position();
    }
};

// A body standing on a platform moved by its transform keeps up with it, sideways and up.
TEST_F(PhysicsTest, CarriedBodyKeepsUpWithMovingPlatform) {
    GameObject* platform = MakeBox("platform", {0, 0}, {3, 0.5f}, Type::Kinematic);
    auto* carrier = platform->AddComponent<CarryingPlatform>();
    carrier->speed = {2, 0.5f, 0};
    GameObject* hero = MakeBox("hero", {0, 0.75f}, {0.8f, 1}, Type::Dynamic);
    hero->GetComponent<Rigidbody2D>()->SetFixedRotation(true);

    for (int i = 0; i < 120; ++i)
        engine.Step(1000000 / 60);  // 2 s at 60 frames a second
    ASSERT_EQ(carrier->rider, hero);
    const Vec3 p = platform->transform()->position();
    const Vec3 h = hero->transform()->position();
    EXPECT_NEAR(p.x, 4.0f, 0.05f);
    EXPECT_NEAR(h.x - p.x, 0.0f, 0.1f);
    EXPECT_NEAR(h.y - p.y, 0.75f, 0.05f);
}

}  // namespace
}  // namespace engine::test

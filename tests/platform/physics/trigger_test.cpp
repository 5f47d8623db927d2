#include "physics_fixture.h"

namespace engine::test {
namespace {

using Type = RigidbodyType2D;

// How the crossing body is moved: by velocity, or (static) by its transform every physics step.
class Mover : public Component {
  public:
    Vec2 step;  // units per physics step, for transform-driven movers
    void FixedUpdate() override { transform()->SetPosition(transform()->position() + Vec3(step)); }
};

struct CrossCase {
    const char* name;
    Type moverType;
    bool bodylessTrigger;  // trigger with no body (static), else on a body of `triggerType`
    Type triggerType;
};

class TriggerCrossing : public PhysicsTest, public ::testing::WithParamInterface<CrossCase> {};

// Every body type crossing a trigger enters once, stays while inside and exits once, on both sides.
TEST_P(TriggerCrossing, EntersAndExitsOnce) {
    const CrossCase& c = GetParam();
    GameObject* trigger = c.bodylessTrigger ? MakeStatic("trigger", {0, 0}, {1, 1}, true)
                                            : MakeBox("trigger", {0, 0}, {1, 1}, c.triggerType, true);
    if (!c.bodylessTrigger) trigger->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* triggerLog = trigger->AddComponent<ContactLog>();

    GameObject* mover = MakeBox("mover", {-3, 0}, {0.5f, 0.5f}, c.moverType);
    auto* moverLog = mover->AddComponent<ContactLog>();
    auto* rb = mover->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    if (c.moverType == Type::Static)
        mover->AddComponent<Mover>()->step = {0.1f, 0};
    else
        rb->SetVelocity({5, 0});  // 0.1 units per step

    StepFixed(60);  // 6 units: from x = -3 to x = 3, through the trigger

    EXPECT_GT(mover->transform()->position().x, 2.5f);
    for (ContactLog* log : {triggerLog, moverLog}) {
        const std::string other = log == triggerLog ? "mover" : "trigger";
        EXPECT_EQ(log->Count("TriggerEnter", other), 1) << c.name;
        EXPECT_EQ(log->Count("TriggerExit", other), 1) << c.name;
        EXPECT_GT(log->Count("TriggerStay", other), 5) << c.name;
        EXPECT_EQ(log->order.front(), "TriggerEnter:" + other);
        EXPECT_EQ(log->order.back(), "TriggerExit:" + other);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BodyTypes, TriggerCrossing,
    ::testing::Values(CrossCase{"dynamic through static trigger", Type::Dynamic, true, Type::Static},
                      CrossCase{"kinematic through static trigger", Type::Kinematic, true, Type::Static},
                      CrossCase{"static through static trigger", Type::Static, true, Type::Static},
                      CrossCase{"kinematic through kinematic trigger", Type::Kinematic, false,
                                Type::Kinematic},
                      CrossCase{"static through dynamic trigger", Type::Static, false, Type::Dynamic}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// A trigger on a child of a body reports to the child's and the body's components, once each.
TEST_F(PhysicsTest, TriggerOnChildReportsToColliderAndBodyObjects) {
    GameObject* hero = GameObject::Create("hero");
    auto* rb = hero->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    auto* heroLog = hero->AddComponent<ContactLog>();
    GameObject* sensor = GameObject::Create("sensor", hero->transform());
    sensor->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* sensorLog = sensor->AddComponent<ContactLog>();
    MakeStatic("coin", {0, 0}, {0.5f, 0.5f});

    StepFixed();
    EXPECT_EQ(sensorLog->Count("TriggerEnter", "coin"), 1);
    EXPECT_EQ(heroLog->Count("TriggerEnter", "coin"), 1);
}

// Destroys its own object on the first trigger callback it gets.
class DestroyOnEnter : public Component {
  public:
    bool deactivate = false;
    void OnTriggerEnter2D(Collider2D*) override {
        if (deactivate)
            gameObject()->SetActive(false);
        else
            Destroy(gameObject());
    }
};

class KilledInCallback : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

// An object destroyed (false) or deactivated (true) in a callback gets no further callbacks; the
// other side sees it leave (at once when deactivated, at the end of the frame when destroyed).
TEST_P(KilledInCallback, GetsNoMore) {
    const bool deactivate = GetParam();
    MakeStatic("a", {0, 0}, {1, 1}, true);
    MakeStatic("b", {0.2f, 0}, {1, 1}, true);
    GameObject* arrow = MakeBox("arrow", {0, 0}, {0.2f, 0.2f}, Type::Dynamic, true);
    arrow->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    arrow->AddComponent<DestroyOnEnter>()->deactivate = deactivate;
    int laterCalls = 0;                                      // the arrow may be gone when it is read
    arrow->AddComponent<ContactLog>()->calls = &laterCalls;  // after the killer in component order
    auto* watcherLog = MakeStatic("watcher", {0, 0}, {3, 3}, true)->AddComponent<ContactLog>();

    StepFixed();
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(watcherLog->Count("TriggerExit", "arrow"), 1);
    if (!deactivate) return;  // the destroyed arrow is gone after the frame
    StepFixed();
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(watcherLog->Count("TriggerStay", "arrow"), 0);
    EXPECT_FALSE(arrow->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(DestroyOrDeactivate, KilledInCallback, ::testing::Bool());

// Stay arrives on every physics step while a collider remains inside.
TEST_F(PhysicsTest, TriggerStayEveryStep) {
    auto* log = MakeStatic("zone", {0, 0}, {4, 4}, true)->AddComponent<ContactLog>();
    GameObject* hero = MakeBox("hero", {0, 0}, {1, 1}, Type::Kinematic);
    StepFixed(10);
    EXPECT_EQ(log->Count("TriggerEnter", "hero"), 1);
    EXPECT_EQ(log->Count("TriggerStay", "hero"), 9);
    hero->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(log->Count("TriggerExit", "hero"), 1);  // at once, with the collider still valid
    StepFixed(3);
    EXPECT_EQ(log->Count("TriggerStay", "hero"), 9);
    EXPECT_EQ(log->Count("TriggerExit", "hero"), 1);
}

// The collision matrix filters triggers too.
TEST_F(PhysicsTest, IgnoredLayersDoNotTrigger) {
    auto* log = MakeStatic("zone", {0, 0}, {4, 4}, true)->AddComponent<ContactLog>();
    GameObject* ghost = MakeBox("ghost", {0, 0}, {1, 1}, Type::Kinematic);
    ghost->SetLayer(9);
    Physics2D::IgnoreLayerCollision(0, 9);
    StepFixed(2);
    EXPECT_TRUE(log->order.empty());
    Physics2D::IgnoreLayerCollision(0, 9, false);
    StepFixed();
    EXPECT_EQ(log->Count("TriggerEnter", "ghost"), 1);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Hooks overridden privately, by a base, or not at all: each class is sent only what it overrides.
class PrivateStay final : public Component {
  public:
    int stays = 0;

  private:
    void OnTriggerStay2D(Collider2D*) override { ++stays; }
};
class StayBase : public Component {
  public:
    int stays = 0;
    void OnTriggerStay2D(Collider2D*) override { ++stays; }
};
class StayLeaf final : public StayBase {};
class Deaf final : public Component {};

static_assert(Component::ContactHooksOf<Deaf>() == 0);
static_assert(Component::ContactHooksOf<StayLeaf>() == Component::kTriggerStayHook);
static_assert(Component::ContactHooksOf<PrivateStay>() == Component::kTriggerStayHook);
static_assert(Component::ContactHooksOf<ContactLog>() == Component::kAllContactHooks);

TEST_F(PhysicsTest, ContactsReachTheHooksEachClassOverrides) {
    GameObject* zone = MakeStatic("zone", {0, 0}, {4, 4}, true);
    auto* hidden = zone->AddComponent<PrivateStay>();
    auto* inherited = zone->AddComponent<StayLeaf>();
    zone->AddComponent<Deaf>();
    auto* log = zone->AddComponent<ContactLog>();
    MakeBox("hero", {0, 0}, {1, 1}, Type::Kinematic);
    StepFixed(5);
    EXPECT_EQ(hidden->stays, 4);
    EXPECT_EQ(inherited->stays, 4);
    EXPECT_EQ(log->Count("TriggerEnter", "hero"), 1);
    EXPECT_EQ(log->Count("TriggerStay", "hero"), 4);
}

}  // namespace
}  // namespace engine::test

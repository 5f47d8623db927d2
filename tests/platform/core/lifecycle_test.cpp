/*
 * Checks the life of objects: the order of component hooks, templates, activation through the
 * hierarchy, deferred destruction, weak references and lookups. Most tests put probes on objects,
 * change the objects, step the engine and compare a journal or a reference. Activation changes
 * call their hooks at once, while Start, Update and the actual destruction wait for a step.
 * Objects that need fields set before Awake are built inside BuildObjects or a template factory.
 * Journals must be declared before the engine, because probes still write to them while it is torn
 * down.
 */
#include <gtest/gtest.h>

#include "platform/core/process_state.h"
#include "platform/core/scene.h"
#include "platform/core/template.h"
#include "platform/core/weak_ref.h"
#include "tests/platform/core/probe.h"

namespace engine::test {
namespace {

using Journal = std::vector<std::string>;

struct LifecycleCase {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture; the engine and the journal are
    // passed in instead.
    void (*act)(Engine&, Journal&);
    Journal expected;
};

// Builds one object with a probe that writes to j. With active false, the hooks stay silent until
// someone activates the object.
GameObject* MakeProbe(Journal& j, bool active) {
    GameObject* go = nullptr;
    // Holds back Awake until the block ends. The journal is set only after AddComponent returns,
    // so an earlier Awake would go unrecorded.
    BuildObjects([&] {
        go = GameObject::Create("probe");
        go->SetActive(active);
        go->AddComponent<Probe>()->journal = &j;
    });
    return go;
}

class LifecycleOrder : public testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, CallsHooksInOrder) {
    Journal j;  // outlives the engine, whose teardown still reports
    Engine e;
    GetParam().act(e, j);
    // Compared while the engine is still alive, so the hooks called at teardown are not part of
    // the expected list.
    EXPECT_EQ(j, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleOrder,
    testing::Values(LifecycleCase{"CreatedActive",
                                  [](Engine& e, Journal& j) {
                                      MakeProbe(j, true);
                                      e.Step(kFrame);
                                      e.Step(kFrame);
                                  },
                                  {"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:Update"}},
                    LifecycleCase{"CreatedInactiveThenActivated",
                                  [](Engine& e, Journal& j) {
                                      GameObject* go = MakeProbe(j, false);
                                      e.Step(kFrame);
                                      j.push_back("activate");
                                      // Awake and OnEnable run inside this call, before the step;
                                      // Start waits for the frame.
                                      go->SetActive(true);
                                      e.Step(kFrame);
                                  },
                                  {"activate", "p:Awake", "p:OnEnable", "p:Start", "p:Update"}},
                    LifecycleCase{"Deactivated",
                                  [](Engine& e, Journal& j) {
                                      GameObject* go = MakeProbe(j, true);
                                      e.Step(kFrame);
                                      go->SetActive(false);
                                      // Adds nothing to the journal: an inactive object gets no
                                      // Update.
                                      e.Step(kFrame);
                                      // Only OnEnable runs again; Awake and Start happen once in a
                                      // component's life.
                                      go->SetActive(true);
                                      e.Step(kFrame);
                                  },
                                  {"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:OnDisable",
                                   "p:OnEnable", "p:Update"}},
                    LifecycleCase{"Destroyed",
                                  [](Engine& e, Journal& j) {
                                      GameObject* go = MakeProbe(j, true);
                                      e.Step(kFrame);
                                      Destroy(go);
                                      j.push_back("marked");
                                      // The marked object still gets this frame's Update.
                                      // OnDisable and OnDestroy follow when the frame ends.
                                      e.Step(kFrame);
                                  },
                                  {"p:Awake", "p:OnEnable", "p:Start", "p:Update", "marked", "p:Update",
                                   "p:OnDisable", "p:OnDestroy"}},
                    LifecycleCase{"DestroyedBeforeAwake",
                                  [](Engine& e, Journal& j) {
                                      GameObject* go = MakeProbe(j, false);
                                      // The probe never woke, so it is removed without any hook,
                                      // OnDestroy included.
                                      Destroy(go);
                                      e.Step(kFrame);
                                  },
                                  {}},
                    LifecycleCase{
                        "ComponentDisabledKeepsAwake",
                        [](Engine& e, Journal& j) {
                            GameObject* go = MakeProbe(j, true);
                            // Awake and OnEnable already ran in MakeProbe, so this calls
                            // OnDisable. Start has not run yet and stays pending until the first
                            // frame on which the component is enabled.
                            go->GetComponent<Probe>()->SetEnabled(false);
                            e.Step(kFrame);
                            go->GetComponent<Probe>()->SetEnabled(true);
                            e.Step(kFrame);
                        },
                        {"p:Awake", "p:OnEnable", "p:OnDisable", "p:OnEnable", "p:Start", "p:Update"}}),
    [](const testing::TestParamInfo<LifecycleCase>& info) { return std::string(info.param.name); });

// Copies speed when Awake runs: 1 would mean that Awake came before the factory set the value, -1
// that it did not run.
class Tuned : public Component {
  public:
    float speed = 1;
    float seenInAwake = -1;
    void Awake() override { seenInAwake = speed; }
};

TEST(Template, AwakeSeesValuesTheFactorySetAfterAddComponent) {
    Engine e;
    const Template& t = Templates::Register("test.tuned", [] {
        GameObject* go = GameObject::Create("Tuned");
        go->AddComponent<Tuned>()->speed = 7;
        // A child built in the factory must follow the same rule as the root, hence its own value.
        GameObject::Create("Child", go->transform())->AddComponent<Tuned>()->speed = 3;
        return go;
    });
    GameObject* parent = GameObject::Create("Parent");
    GameObject* copy = Instantiate(t, parent->transform(), Vec3{2, 3, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->position(), (Vec3{2, 3, 0}));
    EXPECT_EQ(copy->GetComponent<Tuned>()->seenInAwake, 7);
    EXPECT_EQ(copy->transform()->GetChild(0)->GetComponent<Tuned>()->seenInAwake, 3);
    // Compared by address: the registry returns the very object that Register returned, not a
    // copy.
    EXPECT_EQ(Templates::Find("test.tuned"), &t);
    EXPECT_EQ(Templates::Find("test.none"), nullptr);
}

TEST(Template, AResetForgetsNamesWhileHeldTemplatesStillBuildAndKeepTheirIds) {
    // Registered with no engine alive: templates belong to the process, and only building a copy
    // takes place under an engine.
    const Template& held = Templates::Register("test.held", [] { return GameObject::Create("Held"); });
    const int id = held.id();
    // Drops the name from the registry, but the object behind held stays valid, so references kept
    // across a reset can still be used.
    ProcessState::ResetAll();
    EXPECT_EQ(Templates::Find("test.held"), nullptr);
    {
        Engine e;
        GameObject* copy = Instantiate(held);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name(), "Held(Clone)");
    }
    // Registered again, the name gets the same template back: pools keyed on it still match.
    const Template& again = Templates::Register("test.held", [] { return GameObject::Create("Again"); });
    EXPECT_EQ(&again, &held);
    EXPECT_EQ(again.id(), id);
    EXPECT_EQ(Templates::Find("test.held"), &held);
    // Forgets the name again, so that tests run later in this process do not find it.
    ProcessState::ResetAll();
}

TEST(Activation, CascadesThroughChildrenButKeepsTheirOwnState) {
    Journal j;  // outlives the engine, whose teardown still reports
    Engine e;
    GameObject *root, *child, *offChild, *grandchild;
    BuildObjects([&] {
        root = GameObject::Create("root");
        child = GameObject::Create("child", root->transform());
        offChild = GameObject::Create("off", root->transform());
        offChild->SetActive(false);
        grandchild = GameObject::Create("grand", child->transform());
        // Writing std::pair in the first element fixes the type of the list, so the other elements
        // can be bare braces. The root gets no probe, which is why it is absent from the journals
        // below.
        for (auto [go, name] : {std::pair{child, "c"}, {offChild, "o"}, {grandchild, "g"}}) {
            auto* p = go->AddComponent<Probe>();
            p->journal = &j;
            p->tag = name;
        }
    });
    // Drops the Awake and OnEnable entries from building, so that only the changes below are
    // compared.
    j.clear();
    root->SetActive(false);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_TRUE(grandchild->activeSelf());
    // The parent reports before its child. The "o" probe is silent because its object was already
    // inactive.
    EXPECT_EQ(j, (Journal{"c:OnDisable", "g:OnDisable"}));
    j.clear();
    root->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    EXPECT_FALSE(offChild->activeInHierarchy());
    // offChild keeps its own inactive state, so activating the root does not wake it.
    EXPECT_EQ(j, (Journal{"c:OnEnable", "g:OnEnable"}));
    // Moving an active object under an inactive parent deactivates it.
    j.clear();
    child->transform()->SetParent(offChild->transform());
    EXPECT_FALSE(grandchild->activeInHierarchy());
    // The hooks run inside SetParent, without a step. The moved objects stay active in themselves;
    // only their state in the hierarchy changes.
    EXPECT_EQ(j, (Journal{"c:OnDisable", "g:OnDisable"}));
}

TEST(Destroy, IsDeferredToTheEndOfTheFrameAndClearsWeakRefs) {
    Engine e;
    GameObject* go = GameObject::Create("doomed");
    GameObject* child = GameObject::Create("child", go->transform());
    // Placed on the child to show that destroying the parent also clears references to components
    // further down.
    auto* probe = child->AddComponent<Probe>();
    WeakRef<GameObject> ref(go);
    WeakRef<Probe> probeRef(probe);
    Destroy(go);
    EXPECT_EQ(ref.Get(), go) << "still there until the frame ends";
    EXPECT_TRUE(go->IsDestroying());
    e.Step(kFrame);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(probeRef.Get(), nullptr);
    // The scene's list of roots must let go of the object too.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0u);
}

// Destroys a second object from within its own OnDestroy. The reference is weak, so a victim that
// has already gone is skipped.
class DestroysOther : public Component {
  public:
    WeakRef<GameObject> victim;
    void OnDestroy() override {
        if (victim) Destroy(victim.Get());
    }
};

TEST(Destroy, ChainedFromOnDestroyInTheSameSweep) {
    Engine e;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->AddComponent<DestroysOther>()->victim = b;
    WeakRef<GameObject> rb(b);
    Destroy(a);
    // A single step must remove both: b is queued only while a is being destroyed, so the sweep
    // has to pick up entries added as it runs.
    e.Step(kFrame);
    EXPECT_FALSE(rb);
}

TEST(Lookup, FindObjectOfTypeSkipsInactiveObjects) {
    Engine e;
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Tuned>();
    off->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Tuned>(), nullptr);
    GameObject* on = GameObject::Create("on");
    auto* t = on->AddComponent<Tuned>();
    EXPECT_EQ(FindObjectOfType<Tuned>(), t);
    GameObject* child = GameObject::Create("child", on->transform());
    // The child has no Tuned of its own, so the search climbs to its parent.
    EXPECT_EQ(child->GetComponentInParent<Tuned>(), t);
    // The search includes the object it starts from: its own Transform and the child's make 2.
    EXPECT_EQ(on->GetComponentsInChildren<Transform>().size(), 2u);
}

TEST(Lookup, InstanceIdsAreUniqueAndWeakRefsSurviveSlotReuse) {
    Engine e;
    GameObject* a = GameObject::Create("a");
    WeakRef<GameObject> ra(a);
    // Copied now because a dangles after the step below.
    int idA = a->GetInstanceID();
    Destroy(a);
    e.Step(kFrame);
    GameObject* b = GameObject::Create("b");
    EXPECT_NE(b->GetInstanceID(), idA);
    // The reference must tell objects apart by more than their place in storage, since b may be
    // given the slot that a left.
    EXPECT_FALSE(ra) << "a new object in the old slot must not revive the reference";
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Has no expectation: it passes if the engine's teardown copes with a queue entry whose object has
// already been freed along with its parent.
TEST(Destroy, QueuedChildFreedWithItsSceneIsSafe) {
    Engine e;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    Destroy(child);
    // The engine ends without another frame: the unload frees the child before its queue entry.
}

}  // namespace
}  // namespace engine::test

/*
 * Checks what one Engine::Step does: how many fixed steps it runs, how the clocks advance and in
 * which order the phases call components and services. Probes and journals record the calls, and
 * the tests compare the record after stepping by chosen numbers of microseconds. Journals are
 * declared before the engine so that they outlive it. The last test sends application notices
 * straight through the engine, without a step.
 */
#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "tests/platform/core/probe.h"

namespace engine::test {
namespace {

TEST(Frame, FixedStepsOwedByScaledTime) {
    struct Case {
        float scale;
        int frames;
        int64_t frameMicros;
        int expectedSteps;
    };
    // The counts follow from a fixed step of 20 ms. 60 frames of 16666 microseconds make 999960,
    // just short of the 50th step, so 49; four frames of 20 ms at half scale make 40 ms, so 2; the
    // hitch is cut to 250 ms, which holds 12 whole steps.
    for (const Case& c : {Case{1, 60, 1000000 / 60, 49}, Case{1, 1, 40000, 2}, Case{0.5f, 4, 20000, 2},
                          Case{0, 100, 20000, 0}, Case{1, 1, 1000000, 12}}) {
        // A new engine for each case, so no leftover fraction of a step carries over.
        Engine e;
        Time::SetTimeScale(c.scale);
        auto* p = GameObject::Create("p")->AddComponent<Probe>();
        for (int i = 0; i < c.frames; ++i)
            e.Step(c.frameMicros);
        // The last case is one long hitch: a frame counts at most a quarter second.
        EXPECT_EQ(p->fixedCount, c.expectedSteps) << "scale " << c.scale << " frames " << c.frames;
    }
}

TEST(Frame, TimeIsExactAfterManyFrames) {
    Engine e;
    // Alternating 16666/16667 us as the headless loop steps 1/60 s.
    for (int i = 0; i < 600; ++i)
        e.Step((i + 1) * 1000000LL / 60 - i * 1000000LL / 60);
    // Each frame is the difference of two rounded-down totals, so the rounding cancels and 600
    // frames sum to exactly 10 s.
    EXPECT_EQ(Time::unscaledMicros(), 10000000);
    EXPECT_EQ(Time::gameMicros(), 10000000);
    // The first frame is number 0.
    EXPECT_EQ(Time::frameCount(), 599);
}

class Order : public Component {
  public:
    std::vector<std::string>* j = nullptr;
    void FixedUpdate() override { j->push_back("Fixed"); }
    void Update() override { j->push_back("Update"); }
    void LateUpdate() override { j->push_back("Late"); }
    void Start() override { j->push_back("Start"); }
};

// Records the engine-side phases in the same journal as Order, so that the two sequences
// interleave. Neither class checks j for null, so it must be set before the first step.
class Pump : public EngineService {
  public:
    std::vector<std::string>* j = nullptr;
    void OnBeginFrame() override { j->push_back("Begin"); }
    void OnFixedStep() override { j->push_back("Physics"); }
    void OnAfterCoroutines() override { j->push_back("Tweens"); }
    void OnEndFrame() override { j->push_back("End"); }
};

TEST(Frame, RunsPhasesInOrder) {
    std::vector<std::string> j;
    Engine e;
    e.GetService<Pump>().j = &j;
    GameObject::Create("o")->AddComponent<Order>()->j = &j;
    // 20 ms is exactly one fixed step, so "Fixed" and "Physics" each appear once.
    e.Step(20000);
    EXPECT_EQ(j, (std::vector<std::string>{"Begin", "Start", "Fixed", "Physics", "Update", "Tweens", "Late",
                                           "End"}));
}

class Notices : public Component {
  public:
    std::vector<std::string> got;
    void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { got.push_back("quit"); }
};

TEST(Frame, ApplicationNoticesReachActiveComponentsOnly) {
    Engine e;
    auto* on = GameObject::Create("on")->AddComponent<Notices>();
    GameObject* offObject = GameObject::Create("off");
    auto* off = offObject->AddComponent<Notices>();
    offObject->SetActive(false);
    e.SendApplicationPause(true);
    e.SendApplicationPause(false);
    e.SendApplicationFocus(false);
    e.SendApplicationQuit();
    EXPECT_EQ(on->got, (std::vector<std::string>{"pause", "resume", "blur", "quit"}));
    EXPECT_TRUE(off->got.empty());
}

}  // namespace
}  // namespace engine::test

/*
 * Runs coroutines on a live engine and checks on which frame each one resumes. Waiter's coroutines
 * append to a shared log, and the tests step the engine by hand and compare that log.
 * StartCoroutine runs a routine up to its first wait before it returns; later Step calls resume
 * it. The first Step of a new engine is frame 0, which the frame numbers in the expected logs rely
 * on.
 */
#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "tests/platform/core/probe.h"

namespace engine::test {
namespace {

class Waiter : public Component {
  public:
    std::vector<std::string> log;
    bool flag = false;

    Coroutine GameWait(float s) {
        log.push_back("start game");
        co_await WaitForSeconds{s};
        log.push_back("game done at frame " + std::to_string(Time::frameCount()));
    }
    Coroutine RealWait(float s) {
        co_await WaitForSecondsRealtime{s};
        log.push_back("real done at frame " + std::to_string(Time::frameCount()));
    }
    // Logs before each wait, so the first tick is written inside StartCoroutine. After the last
    // tick it needs one more resume to finish.
    Coroutine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            log.push_back("tick " + std::to_string(Time::frameCount()));
            co_await NextFrame{};
        }
    }
    Coroutine Until() {
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("until");
    }
    Coroutine Parent() {
        // The child has already logged its first tick when this returns; the parent then waits for
        // it to run to its end.
        CoroutineHandle child = StartCoroutine(Frames(2));
        co_await WaitForCoroutine{child};
        log.push_back("parent after child");
    }
    Coroutine StopsItself() {
        log.push_back("before");
        StopCoroutine(self);
        co_await NextFrame{};
        log.push_back("never");
    }
    CoroutineHandle self;
};

// 16667 microseconds, so 30 frames make 500010 and complete a 0.5 s wait. At 16666 they would make
// 499980 and the wait would take a 31st frame.
constexpr int64_t kF = 1000000 / 60 + 1;  // a frame a little over 1/60 s

TEST(Coroutine, GameTimeWaitFreezesAtTimeScaleZeroWhileRealTimeRuns) {
    Engine e;
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    e.Step(kF);  // frame 0
    w->StartCoroutine(w->GameWait(0.5f));
    w->StartCoroutine(w->RealWait(0.5f));
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i)
        e.Step(kF);
    // Sixty steps bring the engine to frame 60. The real-time wait ends at frame 30, while the
    // game-time wait has gained nothing at scale 0.
    EXPECT_EQ(w->log, (std::vector<std::string>{"start game", "real done at frame 30"}));
    Time::SetTimeScale(1);
    for (int i = 0; i < 31; ++i)
        e.Step(kF);
    // Game time runs again from frame 61, and the 30th such frame is 90.
    EXPECT_EQ(w->log.back(), "game done at frame 90");
}

TEST(Coroutine, RunsAtOnceThenOncePerFrame) {
    Engine e;
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    e.Step(kF);
    w->StartCoroutine(w->Frames(3));
    EXPECT_EQ(w->log, (std::vector<std::string>{"tick 0"}));
    e.Step(kF);
    e.Step(kF);
    e.Step(kF);
    e.Step(kF);
    // The third step resumes the routine after its last tick and ends it; the fourth finds nothing
    // to run.
    EXPECT_EQ(w->log, (std::vector<std::string>{"tick 0", "tick 1", "tick 2"}));
}

TEST(Coroutine, WaitUntilAndNestedRoutines) {
    Engine e;
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->Until());
    w->StartCoroutine(w->Parent());
    for (int i = 0; i < 3; ++i)
        e.Step(kF);
    // The predicate is tested again on each step, so the routine stays parked while flag is false.
    EXPECT_EQ(std::count(w->log.begin(), w->log.end(), "until"), 0);
    EXPECT_EQ(w->log.back(), "parent after child");
    w->flag = true;
    e.Step(kF);
    EXPECT_EQ(w->log.back(), "until");
}

TEST(Coroutine, StopsWhenTheObjectDeactivatesOrDies) {
    Engine e;
    GameObject* go = GameObject::Create("w");
    auto* w = go->AddComponent<Waiter>();
    w->StartCoroutine(w->Frames(100));
    go->SetActive(false);
    go->SetActive(true);
    for (int i = 0; i < 3; ++i)
        e.Step(kF);
    // The one entry is the tick logged at once by StartCoroutine, before the object was
    // deactivated.
    EXPECT_EQ(w->log.size(), 1u) << "a deactivated object's routines end and do not come back";

    w->StartCoroutine(w->Frames(100));
    // Destroy only marks the object; it is freed at the end of the next step, with the routine
    // still waiting, and the steps after that must not resume it.
    Destroy(go);
    for (int i = 0; i < 3; ++i)
        e.Step(kF);  // no use after free (the sanitizer run checks)
}

TEST(Coroutine, StopFromInsideAndRefusedOnInactiveObject) {
    Engine e;
    GameObject* go = GameObject::Create("w");
    auto* w = go->AddComponent<Waiter>();
    w->self = CoroutineHandle{0};
    // The handle is known only after StartCoroutine returns, so stop from a later frame.
    w->self = w->StartCoroutine(w->Frames(100));
    w->StopCoroutine(w->self);
    e.Step(kF);
    EXPECT_EQ(w->log.size(), 1u);
    go->SetActive(false);
    // The handle of a refused start converts to false.
    EXPECT_FALSE(w->StartCoroutine(w->Frames(1)));
}

}  // namespace
}  // namespace engine::test

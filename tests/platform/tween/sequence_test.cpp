/*
 * Tests sequences, which place tweens, pauses and callbacks on one timeline and play it as a
 * whole. Each test builds a sequence, steps a fake engine at 60 frames per second and compares the
 * two animated floats with the position expected on the timeline. Frame counts translate directly:
 * 15 frames are 0.25 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/tween.h"
#include "tests/platform/tween/tween_clock.h"

namespace engine::test {
namespace {

class SequenceTest : public ::testing::Test {
  protected:
    TweenClock clock;
    float a = 0;
    float b = 0;
    std::vector<std::string> journal;

    TweenHandle TweenA(float to, float seconds) {
        return Tween::To<float>([this] { return a; }, [this](float v) { a = v; }, to, seconds)
            .SetEase(Ease::Linear);
    }
    TweenHandle TweenB(float to, float seconds) {
        return Tween::To<float>([this] { return b; }, [this](float v) { b = v; }, to, seconds)
            .SetEase(Ease::Linear);
    }
    // Frame (1-based) on which an entry was first seen.
    int FrameOf(const std::string& what) const {
        // The journal holds one entry per frame, so index 44 means frame 45. An entry that never
        // appeared gives -1.
        for (size_t i = 0; i < journal.size(); ++i)
            if (journal[i] == what) return static_cast<int>(i) + 1;
        return -1;
    }
};

TEST_F(SequenceTest, IntervalTweensJoinAndCallbackOnTheirFrames) {
    bool called = false, done = false;
    auto seq = Sequence::Create();
    seq.AppendInterval(0.5f)
        .Append(TweenA(1, 0.25f).OnComplete([&] { journal.back() = "a done"; }))
        .Join(TweenB(2, 0.5f))
        .Append(TweenA(3, 0.25f))
        .AppendCallback([&] { called = true; });
    seq.OnComplete([&] { done = true; });
    // The joined pair lasts as long as its longer member: 0.5 + max(0.25, 0.5) + 0.25 = 1.25 s.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

    for (int f = 1; f <= 80; ++f) {
        // The entry must exist before the step, because the completion callback writes into the
        // last one while the step runs.
        journal.emplace_back();
        clock.Step();
        if (called && FrameOf("called") < 0) journal.back() = "called";
    }
    EXPECT_EQ(FrameOf("a done"), 45);  // 0.5 + 0.25 s
    EXPECT_EQ(FrameOf("called"), 75);  // 0.5 + 0.5 + 0.25 s
    EXPECT_TRUE(done);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, SecondTweenStartsFromWhereTheFirstLeft) {
    a = 10;
    auto seq = Sequence::Create();
    // The second tween must read its start when its turn comes. Had it read 10 while being built,
    // the value 15 frames into it would be 0 instead of -5.
    seq.Append(TweenA(0, 0.5f)).Append(TweenA(-10, 0.5f));
    clock.Step(15);
    EXPECT_NEAR(a, 5, 1e-4f);
    clock.Step(15);
    EXPECT_EQ(a, 0);
    clock.Step(15);
    EXPECT_NEAR(a, -5, 1e-4f);
    clock.Step(15);
    EXPECT_EQ(a, -10);
    // Writes stop once the sequence is over.
    a = 42;
    clock.Step(5);
    EXPECT_EQ(a, 42);
}

TEST_F(SequenceTest, RestartLoopsRewindEveryChild) {
    // The rising spike: up, down, a pause, for ever.
    a = -1;
    int cycles = 0;
    auto seq = Sequence::Create();
    seq.Append(TweenA(0, 0.25f)).Append(TweenA(-1, 0.25f)).AppendInterval(0.5f).AppendCallback([&] {
        ++cycles;
    });
    seq.SetLoops(-1);
    // One cycle is 0.25 + 0.25 + 0.5 = 1 s, so 180 frames end exactly on the third callback.
    clock.Step(60 * 3);
    EXPECT_EQ(cycles, 3);
    EXPECT_EQ(a, -1);
    clock.Step(7);  // into the rise of the fourth cycle
    EXPECT_GT(a, -1);
    EXPECT_LT(a, 0);
    EXPECT_TRUE(seq.IsActive());
    // Completing an endless sequence plays the current cycle to its end, which runs the callback a
    // fourth time.
    seq.Kill(true);
    EXPECT_EQ(cycles, 4);
    EXPECT_EQ(a, -1);
}

TEST_F(SequenceTest, YoyoPlaysBackwardsWithoutCallbacks) {
    int calls = 0;
    auto seq = Sequence::Create();
    seq.Append(TweenA(1, 0.5f)).AppendCallback([&] { ++calls; }).Append(TweenB(1, 0.5f));
    seq.SetLoops(2, LoopType::Yoyo);
    clock.Step(60);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // After 0.75 s in reverse the timeline stands at 0.25 s, before b's tween and in the middle of
    // a's.
    clock.Step(45);  // backwards: b is back at 0, a half way
    EXPECT_EQ(b, 0);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    clock.Step(15);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, CallbacksMayEndTheSequence) {
    int calls = 0, done = 0;
    Sequence seq = Sequence::Create();
    seq.Append(TweenA(1, 0.25f))
        .AppendCallback([&] {
            ++calls;
            // Completing from inside its own callback runs the remaining steps before Kill
            // returns, so the second callback fires within this frame and must not fire again
            // later.
            seq.Kill(true);
        })
        .Append(TweenB(1, 0.25f))
        .AppendCallback([&] { ++calls; });
    seq.OnComplete([&] { ++done; });
    clock.Step(15);
    EXPECT_EQ(calls, 2);  // the rest of the timeline ran at once
    EXPECT_EQ(done, 1);
    EXPECT_EQ(b, 1);
    clock.Step(30);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(done, 1);

    // Killing a nested tween only drops it from its sequence; Insert places by time.
    a = b = 0;
    auto inner = TweenB(5, 0.25f);
    auto other = Sequence::Create();
    other.Append(TweenA(1, 0.5f)).Insert(0.25f, inner);
    // Killed before its start at 0.25 s, so b is never written while the rest plays on.
    inner.Kill();
    clock.Step(30);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

}  // namespace
}  // namespace engine::test

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_scheduler.h"
#include "tests/platform/tween/tween_clock.h"

namespace engine::test {
namespace {

class TweenTest : public ::testing::Test {
  protected:
    TweenClock clock;
    float value = 0;
    int completed = 0;
    int killed = 0;

    TweenHandle MakeValueTween(float end, float seconds) {
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, seconds)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completed; })
            .OnKill([this] { ++killed; });
    }
};

TEST_F(TweenTest, EndsOnTheExpectedFrameExactlyOnItsEndValue) {
    // Values where start + (end - start) * 1 misses the end, and an ease whose curve misses 1.
    value = 0.7f;
    auto h = MakeValueTween(0.1f, 0.5f).SetEase(Ease::OutExpo);
    clock.Step(29);
    EXPECT_TRUE(h.IsActive());
    EXPECT_GT(value, 0.1f);
    EXPECT_EQ(completed, 0);
    clock.Step();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(value, 0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    clock.Step(5);
    EXPECT_EQ(completed, 1);
}

// Starts its tweens from its first Update, as game code does.
class Starter final : public Component {
  public:
    int callFrame = -1;
    int tweenFrame = -1;
    void Update() override {
        if (Time::frameCount() != 3) return;
        DelayedCall(0, [this] { callFrame = Time::frameCount(); });
        Tween::Float(0, 1, 0.5f, [](float) {}).OnComplete([this] { tweenFrame = Time::frameCount(); });
    }
};

TEST_F(TweenTest, TweensMadeDuringAFrameStartOnTheNext) {
    auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
    clock.Step(40);
    EXPECT_EQ(starter->callFrame, 4);
    EXPECT_EQ(starter->tweenFrame, 33);  // 30 frames after the one that made it, like WaitForSeconds
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    auto h = MakeValueTween(10, 0.5f).SetDelay(0.25f);
    clock.Step(10);
    value = 4;  // changed during the delay: the tween must start from here
    clock.Step(5);
    EXPECT_EQ(value, 4);
    clock.Step(15);  // 0.25 s after the delay: half way
    EXPECT_NEAR(value, 7, 1e-4f);
    EXPECT_NEAR(h.Elapsed(), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(h.Duration(), 0.5f);
    clock.Step(15);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    auto plain = MakeValueTween(1, 1);
    clock.Step(30);
    const float midway = value;
    plain.Kill();
    clock.Step(60);
    EXPECT_EQ(value, midway);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(plain.IsActive());

    value = 0;
    auto completing = MakeValueTween(1, 1);
    clock.Step(30);
    completing.Kill(true);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 2);

    // Completing a tween still in its delay reads its start and lands on its end.
    value = 5;
    MakeValueTween(7, 1).SetDelay(3).Complete();
    EXPECT_EQ(value, 7);
    EXPECT_EQ(completed, 2);

    // A spent handle, an empty one and a second kill do nothing.
    completing.Kill(true);
    plain.Kill();
    TweenHandle().Kill(true);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(killed, 3);
}

// Finished records are reused: a new tween in a spent one's record starts blank (no leftover
// delay, loops, ease, target or callbacks), the spent handle cannot reach it, and what the old
// callbacks captured is released when the old tween ends, not when its record is reused.
TEST_F(TweenTest, ReusedRecordsStartBlankAndStaleHandlesCannotReachThem) {
    auto held = std::make_shared<int>(0);
    GameObject* target = GameObject::Create("target");
    auto old = MakeValueTween(1, 0.5f)
                   .SetDelay(0.5f)
                   .SetLoops(3, LoopType::Yoyo)
                   .SetEase(Ease::OutBounce)
                   .SetTarget(target->transform())
                   .OnUpdate([held] { ++*held; });
    old.Kill(true);
    clock.Step();  // swept: the record goes back for reuse
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);

    float fresh = 0;
    int freshDone = 0;
    auto reused = Tween::Float(0, 1, 1, [&fresh](float v) { fresh = v; }).OnComplete([&] { ++freshDone; });
    Destroy(target);  // the old target means nothing to the new tween
    old.Kill(true);
    old.Pause();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(reused.IsPlaying());
    clock.Step(30);  // no delay, OutQuad: three quarters at half time
    EXPECT_FLOAT_EQ(fresh, 0.75f);
    clock.Step(30);
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(freshDone, 1);
    EXPECT_FALSE(reused.IsActive());
    EXPECT_EQ(completed, 1);  // the old callbacks never ran again
    EXPECT_EQ(killed, 1);
}

TEST(TweenLoopsTest, RestartYoyoAndIncrementalEndWhereTheyShould) {
    struct Case {
        LoopType type;
        int loops;
        float atThreeEighths;  // value 0.375 s in (the middle of the second cycle)
        float atEnd;
    };
    for (const Case& c : {Case{LoopType::Restart, 3, 0.5f, 1}, Case{LoopType::Yoyo, 2, 0.5f, 0},
                          Case{LoopType::Yoyo, 3, 0.5f, 1}, Case{LoopType::Incremental, 3, 1.5f, 3}}) {
        TweenClock local;
        float v = 0;
        int done = 0;
        auto h = Tween::Float(0, 1, 0.25f, [&](float x) { v = x; })
                     .SetEase(Ease::Linear)
                     .SetLoops(c.loops, c.type)
                     .OnComplete([&] { ++done; });
        local.Step(22);  // 22.5 frames would be 0.375 s; 22 frames is 0.36667 s
        EXPECT_NEAR(v, c.type == LoopType::Yoyo ? 1 - 0.11667f / 0.25f : c.atThreeEighths - 0.0333f, 1e-3f)
            << static_cast<int>(c.type);
        local.Step(15 * c.loops - 22 - 1);
        EXPECT_TRUE(h.IsActive());
        local.Step();
        EXPECT_EQ(v, c.atEnd) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, LoopsForEverUntilCompleted) {
    // Completing it ends the cycle under way.
    auto forever = MakeValueTween(2, 0.25f).SetLoops(-1);
    EXPECT_TRUE(std::isinf(forever.Duration()));
    clock.Step(600);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 2);
    forever.Kill(true);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RealtimeRunsWhileTheGameIsPausedAndGameTimeFreezes) {
    float game = 0, real = 0;
    auto g = Tween::Float(0, 1, 0.5f, [&](float x) { game = x; });
    auto r = Tween::Float(0, 1, 0.5f, [&](float x) { real = x; }).SetRealtime();
    bool realCall = false, gameCall = false;
    DelayedCall(0.5f, [&] { realCall = true; }).SetRealtime();
    DelayedCall(0.5f, [&] { gameCall = true; });
    Time::SetTimeScale(0);
    clock.Step(30);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    EXPECT_TRUE(g.IsPlaying());
    EXPECT_FALSE(r.IsActive());
    EXPECT_TRUE(realCall);
    EXPECT_FALSE(gameCall);
    Time::SetTimeScale(1);
    clock.Step(30);
    EXPECT_EQ(game, 1);
    EXPECT_TRUE(gameCall);
}

TEST_F(TweenTest, PausedTimeDoesNotCount) {
    // Spans of a multiple of 3 frames, which are whole microseconds (50000 each).
    auto h = MakeValueTween(1, 0.5f);
    clock.Step(12);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    clock.Step(99);
    h.Play();
    clock.Step(17);
    EXPECT_EQ(completed, 0);
    clock.Step();
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DestroyingTheTargetKillsTheTweenSilently) {
    GameObject* go = GameObject::Create("mover");
    Transform* t = go->transform();
    auto move =
        TweenLocalPosition(t, {5, 0, 0}, 1).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    bool called = false;
    auto call = DelayedCall(0.5f, [&] { called = true; }).SetTarget(t);
    clock.Step(10);
    EXPECT_GT(t->localPosition().x, 0);
    Destroy(go);
    EXPECT_TRUE(move.IsActive());  // the destruction happens at the end of the frame
    clock.Step();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(call.IsActive());
    move.Kill(true);  // must not touch the dead transform
    clock.Step(60);
    EXPECT_FALSE(called);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 0);
}

TEST_F(TweenTest, TransformShortcuts) {
    Transform* t = GameObject::Create("wheel")->transform();
    t->SetLocalEulerAngles({0, 0, 30});
    // A lucky-wheel spin: four full turns and two segments backwards, never the short way.
    const float end = -45.0f * 2 - 1440;
    auto spin = TweenLocalEuler(t, {0, 0, end}, 5).SetEase(Ease::OutCubic);
    TweenLocalScale(t, {2, 2, 1}, 0.5f);
    TweenPosition(t, {1, 2, 0}, 0.5f);
    clock.Step(150);
    EXPECT_LT(t->localEulerAngles().z, -360);
    clock.Step(150);
    EXPECT_EQ(t->localEulerAngles().z, end);
    EXPECT_EQ(t->localScale(), Vec3(2, 2, 1));
    EXPECT_EQ(t->position(), Vec3(1, 2, 0));
    EXPECT_FALSE(spin.IsActive());

    // The idle turn: -360 relative, linear, for ever, each cycle going on from the last.
    t->SetLocalEulerAngles({0, 0, 0});
    TweenLocalEuler(t, {0, 0, -360}, 1)
        .SetEase(Ease::Linear)
        .SetRelative()
        .SetLoops(-1, LoopType::Incremental);
    clock.Step(150);
    EXPECT_NEAR(t->localEulerAngles().z, -900, 0.01f);
}

TEST_F(TweenTest, ValueTypesLandExactly) {
    int counter = 0;
    std::vector<int> shown;
    Vec2 anchored;
    Color colour = Color::White();
    Tween::Int(0, 7, 0.5f, [&](int v) {
        counter = v;
        shown.push_back(v);
    }).SetEase(Ease::Linear);
    Tween::Value(Vec2{0, 0}, Vec2{0.1f, 3.3f}, 0.5f, [&](Vec2 v) { anchored = v; }).SetEase(Ease::OutBack);
    Tween::Value(Color::White(), Color::Green(), 0.5f, [&](Color c) { colour = c; });
    clock.Step(30);
    EXPECT_EQ(counter, 7);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(anchored, Vec2(0.1f, 3.3f));
    EXPECT_EQ(colour, Color::Green());
}

TEST_F(TweenTest, CustomCurves) {
    // Keys: up to 1 at half time, back to 0.5 at the end (the end value is where the curve ends).
    EaseCurve curve{{0, 0, 0, 2}, {0.5f, 1, 0, 0}, {1, 0.5f, 0, 0}};
    EXPECT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_EQ(curve.Evaluate(1), 0.5f);
    EXPECT_EQ(curve.Evaluate(2), 0.5f);
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.625f, 1e-5f);  // Hermite with slope 2 leaving 0

    auto keyed = MakeValueTween(10, 1).SetEase(curve);
    clock.Step(30);
    EXPECT_NEAR(value, 10, 1e-4f);
    clock.Step(30);
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(keyed.IsActive());

    float squared = 0;
    Tween::Float(0, 8, 1, [&](float v) { squared = v; }).SetEase([](float t) { return t * t; });
    clock.Step(30);
    EXPECT_NEAR(squared, 2, 1e-3f);
    clock.Step(30);
    EXPECT_EQ(squared, 8);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    std::vector<TweenHandle> others;
    int spawnedDone = 0;
    TweenHandle self;
    self = MakeValueTween(1, 0.25f).OnComplete([&] {
        ++completed;
        self.Kill(true);  // itself, already ending
        for (auto& o : others)
            o.Kill();
        for (int i = 0; i < 20; ++i)
            DelayedCall(0, [&] { ++spawnedDone; });
    });
    for (int i = 0; i < 20; ++i)
        others.push_back(DelayedCall(1, [&] { ADD_FAILURE() << "killed call ran"; }));
    // One that kills itself from OnUpdate halfway.
    TweenHandle updater;
    updater = Tween::Float(0, 1, 1, [](float) {}).OnUpdate([&] {
        if (updater.Elapsed() >= 0.5f) updater.Kill();
    });
    clock.Step(15);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(spawnedDone, 0);  // made during the update: they first run next frame
    clock.Step();
    EXPECT_EQ(spawnedDone, 20);
    clock.Step(20);
    EXPECT_FALSE(updater.IsActive());
    EXPECT_EQ(TweenScheduler::Get().ActiveCount(), 0u);
}

TEST(TweenHandleTest, StaleHandlesStaySafeAcrossEngines) {
    TweenHandle old;
    {
        TweenClock clock;
        old = DelayedCall(10, [] {});
        EXPECT_TRUE(old.IsActive());
    }
    old.Kill(true);  // no engine at all
    EXPECT_FALSE(old.IsActive());
    TweenClock clock;
    auto fresh = DelayedCall(10, [] {});  // same slot in a new scheduler
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
}

}  // namespace
}  // namespace engine::test

/*
 * Plays a four-frame test sprite by stepping a real engine in fixed time steps. The fixture
 * registers the sprite, Make builds an object with a renderer and an animator, and Frames advances
 * the clock. Tests then compare the animator's frame number with the sprite pointer it left on the
 * renderer, and count end-of-animation callbacks in `finished`.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/render/pixel_art.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"

namespace engine {
namespace {

// Integer microseconds: 16666, slightly under a true sixtieth, so six steps make 99996 and not
// 100000.
constexpr int64_t kFrame = 1000000 / 60;

// Four one-pixel frames, so each shown frame can be told apart by its pointer.
class Animator : public testing::Test {
  protected:
    void SetUp() override {
        PixelArt art;
        for (int i = 0; i < 4; ++i)
            art.frames.push_back({1, 1, {0xff0000ffu + static_cast<uint32_t>(i) * 0x100u}});
        SpriteLibrary::Add(kName, art);
    }
    void TearDown() override { SpriteLibrary::Reload(); }

    // The callback captures the fixture, and all animators made in one test add to the same
    // `finished` count.
    SpriteAnimator* Make(float fps, bool loop) {
        SpriteAnimator* a = nullptr;
        BuildObjects([&] {
            GameObject* go = GameObject::Create("anim");
            go->AddComponent<SpriteRenderer>();
            a = go->AddComponent<SpriteAnimator>();
            a->spriteName = kName;
            a->fps = fps;
            a->loop = loop;
            a->onFinished = [this] { ++finished; };
        });
        return a;
    }
    const Sprite* Shown(SpriteAnimator* a) { return a->GetComponent<SpriteRenderer>()->sprite; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(kFrame);
    }

    static constexpr const char* kName = "test/anim";
    Engine engine;
    int finished = 0;
};

TEST_F(Animator, LoopsAtItsRateAndDrawsTheFrameItReports) {
    SpriteAnimator* a = Make(10, true);
    // This lead step carries the later checks past each boundary: 7 steps make 116662 us, beyond
    // the 100000 us of one frame at 10 fps, where 6 would fall just short.
    Frames(1);
    EXPECT_EQ(a->Frame(), 0);
    EXPECT_EQ(Shown(a), SpriteLibrary::Get(kName, 0));
    // 0.1 s a frame: 6 frames of 1/60 s each.
    struct Case {
        int frames;
        int expected;
    };
    for (const Case c : {Case{6, 1}, Case{6, 2}, Case{6, 3}, Case{6, 0}, Case{12, 2}}) {
        Frames(c.frames);
        EXPECT_EQ(a->Frame(), c.expected);
        EXPECT_EQ(Shown(a), SpriteLibrary::Get(kName, c.expected));
    }
    EXPECT_EQ(finished, 0);
}

// A long run stays on its frame grid: 10 minutes of 1/60 s frames at 7 fps.
TEST_F(Animator, ALongLoopDoesNotDrift) {
    SpriteAnimator* a = Make(7, true);
    Frames(36000);
    // The expected frame comes from the engine's own clock in whole numbers, multiplied before
    // dividing so that no fraction is lost early.
    const int64_t frames = Time::gameMicros() * 7 / 1000000;
    EXPECT_EQ(a->Frame(), static_cast<int>(frames % 4));
}

TEST_F(Animator, OnceStopsOnTheLastFrameAndTellsOnce) {
    SpriteAnimator* a = Make(20, false);
    // Four frames at 20 fps last 0.2 s, so about a second of steps leaves ample time for a
    // repeated callback to show up.
    Frames(60);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->Frame(), 3);
    EXPECT_EQ(finished, 1);
    // Restart shows frame 0 without waiting for a step, and lets the callback fire once more.
    a->Restart();
    EXPECT_EQ(a->Frame(), 0);
    Frames(60);
    EXPECT_EQ(finished, 2);
}

TEST_F(Animator, HoldsWhileTheGameIsPausedUnlessOnRealTime) {
    SpriteAnimator* game = Make(10, true);
    SpriteAnimator* real = Make(10, true);
    real->useUnscaledTime = true;
    Frames(1);
    Time::SetTimeScale(0);
    Frames(12);
    // The time scale is static, so it is put back for later tests. By now 13 steps have passed in
    // real time, 216658 us, which is frame 2 at 10 fps.
    Time::SetTimeScale(1);
    EXPECT_EQ(game->Frame(), 0);
    EXPECT_EQ(real->Frame(), 2);
}

TEST_F(Animator, AnUnknownSpriteStops) {
    SpriteAnimator* a = Make(10, true);
    a->Play("test/none");
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->FrameCount(), 0);
    Frames(10);  // nothing to draw, nothing to crash on
}

}  // namespace
}  // namespace engine

/*
 * Checks when callbacks run and how opacity changes in the animation helpers, using a tiny
 * skeleton and counting world steps of a sixtieth of a second. SpineBase ties a callback to one
 * animation entry or to a delay, and its flashes and fades replace each other. SpineBaseUI instead
 * keeps one callback for the whole component. The last test covers how a character takes its
 * starting values and loses heart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "player/character_base.h"
#include "player/spine_base.h"
#include "player/spine_base_ui.h"
#include "tests/player/anim/anim_test_support.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using testing_anim::TinySkeleton;

class SpineBaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        go = engine::GameObject::Create("fighter");
        anim = go->AddComponent<engine::SkeletonAnimation>();
        // Hands the skeleton over directly, so no data has to be loaded by name.
        anim->Initialize(TinySkeleton());
        spine = go->AddComponent<SpineBase>();
        spine->animmation = anim;
        // AnimIdle plays whatever is named here, so in these tests idle shows up as "long".
        spine->animIdle = "long";
    }
    float Alpha() { return anim->skeleton().color.a; }
    // An empty string means the track has no entry, which lets a test assert that nothing was
    // started.
    std::string Current(int track = 0) {
        engine::TrackEntry* e = anim->state().GetCurrent(track);
        return e ? e->animation().name : "";
    }

    engine::TestWorld world;
    engine::GameObject* go = nullptr;
    engine::SkeletonAnimation* anim = nullptr;
    SpineBase* spine = nullptr;
    int calls = 0;
    SpineBase::Callback Count() {
        return [this] { ++calls; };
    }
};

TEST_F(SpineBaseTest, NothingToPlayRunsTheCallbackAtOnceAndStartsNothing) {
    spine->SetAnim(0, "", false, Count());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Current(), "");
    // A name the data lacks would never complete: the chain must not stall on it either.
    spine->SetAnim(0, "missing", false, Count());
    EXPECT_EQ(calls, 2);
    // Clears only the helper's reference; the fixture keeps its own, so Current can still show
    // that nothing began. The two calls below each run their callback at once, taking the count
    // from 2 to 4.
    spine->animmation = nullptr;
    spine->SetAnim(0, "short", false, Count());
    spine->AnimIdle(0, true, Count());
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(Current(), "");
}

TEST_F(SpineBaseTest, CallbackRunsAtEachCompletionOfItsEntryOnly) {
    spine->SetAnim(0, "short", true, Count());
    world.Step(20);  // 0.33 s
    EXPECT_EQ(calls, 0);
    // 62 steps in all make about 1.03 s, past the ends at 0.5 and 1.0 s but well before 1.5 s.
    world.Step(42);  // just past 1 s: two loops of 0.5 s
    EXPECT_EQ(calls, 2);

    // Replaced before its end: the old entry's callback never runs.
    int replaced = 0;
    spine->SetAnim(0, "short", false, [&replaced] { ++replaced; });
    world.Step(10);
    // Takes over after 10 steps, about 0.17 s into an animation of 0.5 s. The 70 steps that follow
    // cover one end of "long", which raises the count from 2 to 3.
    spine->AnimIdle(0, false, Count());
    EXPECT_EQ(Current(), "long");
    world.Step(70);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(calls, 3);
}

// The delay is a timer separate from the animation, which loops meanwhile. A helper holds one
// pending call, so a second request drops the first.
TEST_F(SpineBaseTest, SetAnimByTimeCallsBackAfterItsDelayAndReplacesThePendingOne) {
    int first = 0;
    spine->SetAnimByTime(0, "short", 0.3f, [&first] { ++first; });
    EXPECT_EQ(Current(), "short");
    EXPECT_TRUE(anim->state().GetCurrent(0)->loop);
    world.Step(10);
    spine->SetAnimByTime(0, "long", 1.0f, Count());
    world.Step(50);  // past the first delay, before the second
    EXPECT_EQ(first, 0);
    EXPECT_EQ(calls, 0);
    // 65 steps since the second request are about 1.08 s, just past its delay of 1 s.
    world.Step(15);
    EXPECT_EQ(calls, 1);
    // The animation's own ends play no part.
    world.Step(120);
    EXPECT_EQ(calls, 1);
}

// The danger is the first flash's timer ending the second one early. At 36 steps the first would
// be over, while the second, started at step 15, has run for only 0.35 s.
TEST_F(SpineBaseTest, SecondFlashReplacesTheFirstAndRestoresOnce) {
    int first = 0;
    spine->Flash(0.5f, [&first] { ++first; });
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    world.Step(15);  // 0.25 s
    spine->Flash(0.5f, Count());
    world.Step(21);  // 0.6 s after the first: its restore would have run
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    EXPECT_EQ(first, 0);
    // Now 31 steps after the second flash, about 0.52 s, so its own restore has just run.
    world.Step(10);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SpineBaseTest, DisablingRestoresFullOpacityAndDropsPendingCalls) {
    spine->Flash(1.0f, Count());
    spine->SetAnimByTime(0, "short", 0.5f, Count());
    go->SetActive(false);
    // Read without a step in between: opacity must return while disabling, since the timer that
    // would have restored it is dropped.
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    go->SetActive(true);
    // 1.5 s is longer than both delays, so a call that survived the switch off and on would show
    // up here.
    world.Step(90);
    EXPECT_EQ(calls, 0);
}

TEST_F(SpineBaseTest, FadeStartsFromItsFixedEndAndCallsBack) {
    spine->Flash(5.0f);  // a fade replaces a running flash
    spine->Fade(false, 0.5f, Count());
    // The flash had left opacity at 0.5, yet the fade out begins at full opacity and not at the
    // current value.
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Half of the fade's 0.5 s; the check asks only for a value in between, not for a particular
    // curve.
    world.Step(15);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    world.Step(20);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(calls, 1);

    spine->Fade(true, 0.2f, Count());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    world.Step(20);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(calls, 2);
    // Brings the total to 355 steps, about 5.9 s, which is past the 5 s the flash was meant to
    // last.
    world.Step(300);  // the cancelled flash never comes back
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(SpineBaseTest, SetOrderReachesTheSkeleton) {
    spine->SetOrder(7);
    EXPECT_EQ(anim->sortingOrder, 7);
}

// Unlike SpineBase, the callback belongs to the component and not to an entry, so a new SetAnim
// swaps it for all later completions.
TEST(SpineBaseUITest, StoredCallbackRunsAtEveryCompletionUntilReplaced) {
    engine::TestWorld world;
    engine::GameObject* go = engine::GameObject::Create("statue");
    go->SetActive(false);
    auto* graphic = go->AddComponent<engine::SkeletonGraphic>();
    graphic->Initialize(TinySkeleton());
    auto* ui = go->AddComponent<SpineBaseUI>();
    ui->animmation = graphic;
    go->SetActive(true);

    int first = 0, second = 0;
    ui->SetAnim(0, "short", true, [&first] { ++first; });
    world.Step(62);  // just past 1 s: two loops
    EXPECT_EQ(first, 2);
    ui->SetAnim(0, "long", true, [&second] { ++second; });
    world.Step(61);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);

    // Any completion on any track runs it.
    graphic->state().SetAnimation(1, "short", false);
    // About 0.52 s, enough for "short" to end on track 1 while "long" is still in its second round
    // on track 0. The extra call therefore comes from the other track.
    world.Step(31);
    EXPECT_EQ(second, 2);

    // With nothing to play on, the callback runs immediately, as it does in SpineBase.
    ui->animmation = nullptr;
    int now = 0;
    ui->SetAnim(0, "short", false, [&now] { ++now; });
    EXPECT_EQ(now, 1);
}

// A fighter whose origins the template set before it woke.
class Fighter final : public CharacterBase {
  public:
    // Set in the constructor because the current values are taken from the origins when the
    // component wakes, which has happened by the time AddComponent returns.
    Fighter() {
        originHeart = 100;
        originDame = 12;
    }
};

TEST(CharacterBaseTest, StartsAtItsOriginsAndLosesHeartOnlyWhileItHasSome) {
    engine::TestWorld world;
    auto* f = engine::GameObject::Create("f")->AddComponent<Fighter>();
    EXPECT_EQ(f->curHeart, 100);
    EXPECT_EQ(f->curDame, 12);
    EXPECT_EQ(f->OriginHeart(), 100);
    EXPECT_EQ(f->OriginDame(), 12);

    struct Case {
        int dame;
        int heartAfter;
    };
    // Below zero is allowed once; after that hits change nothing.
    for (const Case& c : {Case{30, 70}, Case{70, 0}, Case{5, 0}}) {
        f->GetDame(c.dame, nullptr);
        EXPECT_EQ(f->curHeart, c.heartAfter) << "hit of " << c.dame;
    }
    // A hit taken with heart left is subtracted in full and not stopped at zero: 10 - 25 gives
    // -15. The next hit finds no heart left and is ignored.
    f->curHeart = 10;
    f->GetDame(25, nullptr);
    EXPECT_EQ(f->curHeart, -15);
    f->GetDame(1, nullptr);
    EXPECT_EQ(f->curHeart, -15);
}

}  // namespace
}  // namespace game

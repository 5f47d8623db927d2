#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"
#include "tests/platform/skeleton/test_skeleton_data.h"

namespace engine {
namespace {

// A state over the test skeleton that writes down every notification as "<animation>:<what>".
class AnimationStateTest : public testing::Test {
  protected:
    void SetUp() override {
        data = TestSkeletonData();
        ASSERT_TRUE(data);
        state = std::make_unique<AnimationState>(data);
        state->AddEventListener(
            [this](TrackEntry& e, const Event& ev) { log.push_back(e.animation().name + ":" + ev.name); });
        state->AddCompleteListener([this](TrackEntry& e) { log.push_back(e.animation().name + ":end"); });
    }

    std::shared_ptr<const SkeletonData> data;
    std::unique_ptr<AnimationState> state;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(AnimationStateTest, EventFiresOnceAsTheTimePassesIt) {
    state->SetAnimation(0, "loop", true);
    state->Update(0.5f);  // jumps over 0.3 in one step
    EXPECT_EQ(log, (Log{"loop:hit"}));
    state->Update(0.4f);  // 0.9: nothing new in this pass
    EXPECT_EQ(log, (Log{"loop:hit"}));
    state->Update(0.5f);  // 1.4: the end, then the next pass's hit
    EXPECT_EQ(log, (Log{"loop:hit", "loop:end", "loop:hit"}));
}

TEST_F(AnimationStateTest, OneStepOverSeveralLoopsSendsEverythingInTimeOrder) {
    state->SetAnimation(0, "short", true);
    state->Update(0.37f);
    EXPECT_EQ(log, (Log{"short:tick", "short:end", "short:tick", "short:end", "short:tick", "short:end",
                        "short:tick"}));
    EXPECT_EQ(state->GetCurrent(0)->completeCount(), 3);
}

TEST_F(AnimationStateTest, LoopingEntryCompletesAtEveryEndAndAPlainOneOnce) {
    TrackEntry* looping = state->SetAnimation(0, "loop", true);
    int own = 0;
    looping->AddCompleteListener([&own](TrackEntry&) { ++own; });
    for (int i = 0; i < 60; ++i)
        state->Update(0.05f);  // 3 s of 1/20 s steps
    EXPECT_EQ(own, 3);
    TrackEntry* once = state->SetAnimation(1, "short", false);
    int onceCount = 0;
    once->AddCompleteListener([&onceCount](TrackEntry&) { ++onceCount; });
    for (int i = 0; i < 20; ++i)
        state->Update(0.05f);
    EXPECT_EQ(onceCount, 1);
    EXPECT_FLOAT_EQ(once->animationTime(), 0.1f);  // held at its end
}

TEST_F(AnimationStateTest, ReplacedEntryNeverCompletes) {
    TrackEntry* first = state->SetAnimation(0, "loop", false);
    bool firstDone = false;
    first->AddCompleteListener([&firstDone](TrackEntry&) { firstDone = true; });
    state->Update(0.9f);
    TrackEntry* second = state->SetAnimation(0, "short", false);
    bool secondDone = false;
    second->AddCompleteListener([&secondDone](TrackEntry&) { secondDone = true; });
    state->Update(0.5f);
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(log, (Log{"loop:hit", "short:tick", "short:end"}));
    // Clearing a track ends its entry without completion as well.
    TrackEntry* third = state->SetAnimation(2, "loop", false);
    bool thirdDone = false;
    third->AddCompleteListener([&thirdDone](TrackEntry&) { thirdDone = true; });
    state->ClearTrack(2);
    state->Update(2);
    EXPECT_FALSE(thirdDone);
}

TEST_F(AnimationStateTest, ListenerThatReplacesTheEntryStopsTheRestOfItsStep) {
    TrackEntry* entry = state->SetAnimation(0, "short", true);
    entry->AddCompleteListener([this](TrackEntry&) { state->SetAnimation(0, "loop", true); });
    state->Update(0.35f);  // the first end replaces it: no more ticks or ends of "short"
    EXPECT_EQ(log, (Log{"short:tick", "short:end"}));
    // The new entry starts from its start at the next step.
    EXPECT_EQ(state->GetCurrent(0)->trackTime(), 0);
    state->Update(0.31f);
    EXPECT_EQ(log.back(), "loop:hit");
}

TEST_F(AnimationStateTest, ReusedEntryStartsCleanAndAListenerMayAddToItsOwnEntry) {
    int staleEnds = 0, plainEnds = 0, addedEnds = 0;
    TrackEntry* first = state->SetAnimation(0, "short", true);
    first->AddCompleteListener([&](TrackEntry&) { ++staleEnds; });
    first->timeScale = 3;
    state->Update(0.02f);                  // not yet at its end
    state->SetAnimation(0, "loop", true);  // retires the first, free again after the next step
    state->Update(0.01f);
    TrackEntry* second = state->SetAnimation(0, "short", true);
    EXPECT_EQ(second->timeScale, 1);
    EXPECT_EQ(second->trackTime(), 0);
    EXPECT_EQ(second->completeCount(), 0);
    second->AddCompleteCallback([&] { ++plainEnds; });
    // Many more while it runs, enough to grow the list under the running one; they hear only later
    // ends.
    second->AddCompleteListener([&](TrackEntry& e) {
        for (int i = 0; i < 20; ++i)
            e.AddCompleteListener([&](TrackEntry&) { ++addedEnds; });
    });
    state->Update(0.15f);  // one end
    EXPECT_EQ(plainEnds, 1);
    EXPECT_EQ(addedEnds, 0);
    state->Update(0.1f);  // the next
    EXPECT_EQ(plainEnds, 2);
    EXPECT_EQ(addedEnds, 20);
    EXPECT_EQ(staleEnds, 0);
}

TEST_F(AnimationStateTest, TimeScalesMultiplyAndZeroFreezes) {
    state->timeScale = 2;
    TrackEntry* entry = state->SetAnimation(0, "loop", true);
    state->Update(0.2f);  // 0.4 s of animation
    EXPECT_EQ(log, (Log{"loop:hit"}));
    entry->timeScale = 0.5f;
    state->Update(0.5f);  // +0.5 s
    EXPECT_NEAR(entry->trackTime(), 0.9, 1e-6);
    state->timeScale = 0;
    state->Update(10);
    EXPECT_NEAR(entry->trackTime(), 0.9, 1e-6);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(AnimationStateTest, EmptyAnimationEndsOnceAndUnknownNamesStartNothing) {
    TrackEntry* plain = state->SetAnimation(0, "empty", false);
    ASSERT_TRUE(plain);
    state->Update(0.1f);
    state->Update(0.1f);
    EXPECT_EQ(log, (Log{"empty:end"}));
    state->SetAnimation(0, "empty", true);
    state->Update(0.1f);
    state->Update(0.1f);
    EXPECT_EQ(log, (Log{"empty:end", "empty:end", "empty:end"}));  // once per step, never endless
    EXPECT_EQ(state->SetAnimation(0, "no such", true), nullptr);
    EXPECT_EQ(state->GetCurrent(0)->animation().name, "empty");  // left as it was
}

TEST_F(AnimationStateTest, RemovedStateListenersHearNothingMore) {
    int heard = 0;
    AnimationState::ListenerId id = 0;
    id = state->AddEventListener([&](TrackEntry&, const Event&) {
        ++heard;
        state->RemoveListener(id);  // inside its own notification
    });
    state->SetAnimation(0, "short", true);
    state->Update(0.35f);
    EXPECT_EQ(heard, 1);
}

TEST_F(AnimationStateTest, ApplyPosesKeysWithTheirCurvesAndHigherTracksWin) {
    Skeleton skeleton(data);
    skeleton.SetSkin("b");
    skeleton.SetSlotsToSetupPose();
    state->SetAnimation(0, "pose", false);
    state->Update(0.49f);
    state->Apply(skeleton);
    const Bone& arm = skeleton.bones()[1];
    const Bone& hand = skeleton.bones()[2];
    EXPECT_NEAR(arm.rotation, 90 * 0.49f, 1e-4);           // linear
    EXPECT_FLOAT_EQ(hand.x, 1);                            // stepped: setup x 1 + held 0
    EXPECT_GT(hand.scaleX, 1 + 2 * 0.49f);                 // OutQuad runs ahead of linear
    EXPECT_EQ(skeleton.slots()[1].attachmentName, "hat");  // no key yet
    EXPECT_NEAR(skeleton.slots()[1].color.r, 0.49f, 1e-4);
    state->Update(0.02f);
    state->Apply(skeleton);
    EXPECT_FLOAT_EQ(hand.x, 2);
    EXPECT_EQ(skeleton.slots()[1].attachmentName, "cap");
    ASSERT_TRUE(skeleton.slots()[1].attachment);
    EXPECT_EQ(skeleton.slots()[1].attachment->offset.y, 2);
    // A higher track overrides what it keys; bones nobody keys return to the setup pose.
    AnimationState other(data);
    other.SetAnimation(0, "pose", false);
    other.SetAnimation(1, "pose", false);
    other.Update(0.5f);
    other.GetCurrent(1)->timeScale = 0;
    other.Update(0.5f);  // track 0 at 1 s, track 1 held at 0.5 s
    other.Apply(skeleton);
    EXPECT_NEAR(arm.rotation, 45, 1e-4);
    other.ClearTracks();
    other.Apply(skeleton);
    EXPECT_EQ(arm.rotation, 0);
}

}  // namespace
}  // namespace engine

/*
 * Checks the revive screen's five-second countdown against the ways it can end: running out, a
 * watched advert, a failed one, or the screen closing first. Each test lets the hero die through
 * the level manager, moves game time on and counts the lose and revive events in the log. Tests
 * that need an advert to stay open set the answer to Later before pressing the button and call
 * Reply themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/text.h"
#include "tests/ui/ingame/win_screens_fixture.h"
#include "ui/ingame/revive_frame.h"

namespace game {
namespace {

class ReviveFrameTest : public WinScreensFixture {
  protected:
    // Uses EXPECT because gtest's ASSERT macros cannot return from a function with a result.
    ReviveFrame* Revive() {
        manager->DieStun();
        world.Step();
        ReviveFrame* frame = frames->GetFrame<ReviveFrame>();
        EXPECT_TRUE(frame && frame->gameObject()->activeInHierarchy());
        return frame;
    }
};

TEST_F(ReviveFrameTest, TheCountdownRunsDownAndLosesTheLevelAtZero) {
    ReviveFrame* frame = Revive();
    ASSERT_EQ(frame->timeCount, 5);
    EXPECT_EQ(frame->txt_Count->text, "5");
    world.StepSeconds(2.5);
    // After 2.5 of 5 seconds the label rounds the remaining 2.5 up to 3, while the fill is exactly
    // half.
    EXPECT_EQ(frame->txt_Count->text, "3");
    EXPECT_NEAR(frame->Fill(), 0.5f, 0.02f);
    // Now 4.8 seconds in, just short of the end; the next 0.4 goes past it to 5.2.
    world.StepSeconds(2.3);
    EXPECT_EQ(Events("level_lose"), 0);
    world.StepSeconds(0.4);
    EXPECT_EQ(frame->txt_Count->text, "0");
    EXPECT_EQ(Events("level_lose"), 1);
    world.StepSeconds(3);
    EXPECT_EQ(Events("level_lose"), 1);
    EXPECT_EQ(Events("hero_revive"), 0);
}

TEST_F(ReviveFrameTest, TheCountdownStandsStillDuringTheAdvertAndGoesOnWhenItFails) {
    answer = Answer::Later;
    ReviveFrame* frame = Revive();
    world.StepSeconds(1);
    frame->ReviveButton();
    EXPECT_EQ(positions, "ReviveFrame ");
    const float fill = frame->Fill();
    world.StepSeconds(30);  // a long advert
    EXPECT_FLOAT_EQ(frame->Fill(), fill);
    EXPECT_EQ(Events("level_lose"), 0);
    Reply(false);
    EXPECT_EQ(frame->GetReviveStatus(), ReviveFrame::ReviveStatus::COUNTING);
    // Only counted time matters: 1 second before the advert and 3.8 now make 4.8, and the 30
    // seconds of advert add nothing.
    world.StepSeconds(3.8);
    EXPECT_EQ(Events("level_lose"), 0);
    world.StepSeconds(0.4);
    EXPECT_EQ(Events("level_lose"), 1);
}

TEST_F(ReviveFrameTest, AWatchedAdvertRevivesOnceAndTheHiddenScreenNeverLoses) {
    answer = Answer::Later;
    ReviveFrame* frame = Revive();
    world.StepSeconds(2);
    frame->ReviveButton();
    world.StepSeconds(10);
    Reply(true);
    EXPECT_EQ(Events("hero_revive", "\"by\":\"advert\""), 1);
    world.Step(30);  // the hide animation
    EXPECT_FALSE(frame->gameObject()->activeInHierarchy());
    // Two seconds had been counted before the advert, so ten more would pass zero if the hidden
    // screen still counted.
    world.StepSeconds(10);
    EXPECT_EQ(Events("level_lose"), 0);
}

TEST_F(ReviveFrameTest, AnAdvertAnsweringAfterTheScreenWentRevivesNothing) {
    answer = Answer::Later;
    ReviveFrame* frame = Revive();
    frame->ReviveButton();
    // The screen goes while the advert is open, so the reward arrives at a hidden screen.
    frame->Hide(nullptr, true);
    Reply(true);
    EXPECT_EQ(Events("hero_revive"), 0);
    world.StepSeconds(8);
    EXPECT_EQ(Events("level_lose"), 0);
}

}  // namespace
}  // namespace game

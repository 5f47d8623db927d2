/*
 * Checks that the win screen pays the level's coins exactly once, and once more for the chest,
 * however the player leaves. Win finishes a level with a chosen number of coins; the tests then
 * let time pass, press buttons or cut the screen short, and compare the record with the amount
 * before. Chest adverts go through the fixture's answer, which earns the reward at once unless a
 * test changes it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "tests/ui/ingame/win_screens_fixture.h"
#include "ui/ingame/win_frame.h"
#include "ui/meta/collection_controller.h"

namespace game {
namespace {

class WinFrameTest : public WinScreensFixture {
  protected:
    // The coins are set after SetupNewGame, so that starting the game cannot replace them, and
    // before FinishMap, which ends the level with them.
    WinFrame* Win(int coins) {
        manager->SetupNewGame();
        manager->CoinInGame = coins;
        manager->FinishMap();
        world.Step();
        WinFrame* frame = frames->GetFrame<WinFrame>();
        EXPECT_TRUE(frame && frame->gameObject()->activeInHierarchy());
        return frame;
    }
};

TEST_F(WinFrameTest, TheLevelsCoinsArePaidOnceWhenTheyLandAndTheChestPaysThemOnceMore) {
    const int before = Coins();
    WinFrame* frame = Win(37);
    EXPECT_EQ(Coins(), before);  // still flying
    EXPECT_TRUE(frame->IsFlying());
    world.StepSeconds(4);
    EXPECT_EQ(Coins(), before + 37);

    frame->ChestButton();
    EXPECT_EQ(positions, "OpenChest ");
    EXPECT_EQ(frame->GetChestStatus(), WinFrame::ChestStatus::OPENING);
    EXPECT_FALSE(frame->btn_Chest->gameObject()->activeSelf());
    world.StepSeconds(6);
    EXPECT_EQ(frame->GetChestStatus(), WinFrame::ChestStatus::PAID);
    // The chest pays the same 37 again, so the total gain is 74.
    EXPECT_EQ(Coins(), before + 74);
    frame->ChestButton();  // once per showing
    world.StepSeconds(6);
    EXPECT_EQ(Coins(), before + 74);
    // Leaving pays whatever is still on its way; here nothing is, so the amount must not move.
    frame->HomeButton();
    EXPECT_EQ(Coins(), before + 74);
}

TEST_F(WinFrameTest, ARefusedChestAdvertPaysNothingAndTheChestStaysClosed) {
    answer = Answer::Refused;
    WinFrame* frame = Win(10);
    world.StepSeconds(4);
    // Taken after the level's own coins have landed, so any later change could only come from the
    // chest.
    const int landed = Coins();
    frame->ChestButton();
    world.StepSeconds(6);
    EXPECT_EQ(frame->GetChestStatus(), WinFrame::ChestStatus::CLOSED);
    EXPECT_TRUE(frame->btn_Chest->gameObject()->activeSelf());
    EXPECT_EQ(Coins(), landed);
}

// Every way of leaving the screen while coins fly, or while the chest opens, pays them at once.
TEST_F(WinFrameTest, EveryInterruptionPaysWhatIsOnItsWayExactlyOnce) {
    struct Cut {
        const char* name;
        std::function<void(WinFrame*)> cut;
    };
    // The home, replay, next and hide cuts go through the frame itself; pause and quit come from
    // the engine, and the last one switches off the frame's parent.
    const std::vector<Cut> cuts = {
        {"home", [](WinFrame* f) { f->HomeButton(); }},
        {"replay", [](WinFrame* f) { f->ReplayButton(); }},
        {"next", [](WinFrame* f) { f->NextLevelButton(); }},
        {"hide", [](WinFrame* f) { f->Hide(); }},
        {"pause", [this](WinFrame*) { world.engine().SendApplicationPause(true); }},
        {"quit", [this](WinFrame*) { world.engine().SendApplicationQuit(); }},
        {"scene", [](WinFrame* f) { f->gameObject()->parent()->SetActive(false); }},
    };
    for (const bool duringChest : {false, true}) {
        for (const Cut& c : cuts) {
            // The last cut leaves the frame's parent inactive, and the loop comes round again for
            // the chest pass, so the objects are switched on before the next win.
            frames->gameObject()->SetActive(true);
            if (auto* controller = engine::FindObjectOfType<CollectionController>())
                controller->gameObject()->SetActive(true);
            const int before = Coins();
            WinFrame* frame = Win(25);
            int expected = 25;
            if (duringChest) {
                // Four seconds land the first 25, so the cut meets only the chest's 25 on its way
                // and the total must be 50. Without the chest the cut comes while the first 25
                // still fly.
                world.StepSeconds(4);
                frame->ChestButton();
                world.Step(3);
                ASSERT_EQ(frame->GetChestStatus(), WinFrame::ChestStatus::OPENING) << c.name;
                expected = 50;
            }
            c.cut(frame);
            // Checked without a frame in between, so the payment must happen inside the cut
            // itself. The eight seconds after it would show a leftover flight paying a second
            // time.
            EXPECT_EQ(Coins(), before + expected) << c.name << (duringChest ? " during the chest" : "");
            world.StepSeconds(8);
            EXPECT_EQ(Coins(), before + expected) << c.name << " paid again";
            // Some cuts, such as pause, need not close the screen; hiding it here gives the next
            // round a fresh showing.
            frame->Hide();
            world.Step();
        }
    }
}

TEST_F(WinFrameTest, NextLevelWithoutInternetStaysOnTheScreen) {
    WinFrame* frame = Win(3);
    int popups = 0;
    // Both the connection check and the popup are replaced on the frame, so the test needs no
    // network and simply counts the popups.
    frame->isReachable = [] { return false; };
    frame->showNoConnection = [&] { ++popups; };
    frame->NextLevelButton();
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(frame->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace game

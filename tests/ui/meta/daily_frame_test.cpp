#include <string>
#include <vector>

#include "app/game_manager.h"
#include "data/daily_save.h"
#include "data/moment_text.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "tests/ui/meta/daily_spin_gifts_fixture.h"
#include "ui/meta/daily_view.h"
#include "ui/meta/daily_view_plus.h"
#include "ui/meta/home_frame.h"
#include "ui/meta/item_stack_view.h"

namespace game {
namespace {

using Status = DailyView::Status;

class DailyFrameTest : public RewardScreensFixture {
  protected:
    // Each cell's status as letters: A active, R received, - not yet.
    std::string Cells(DailyFrame* frame) {
        std::string s;
        for (const DailyView* v : frame->lstDailyView)
            s += v->CurrentStatus() == Status::ACTIVE     ? 'A'
                 : v->CurrentStatus() == Status::RECEIVED ? 'R'
                                                          : '-';
        return s;
    }
    // Claims the cell and lets its flight land.
    void Claim(DailyFrame* frame, int index) {
        frame->lstDailyView[static_cast<size_t>(index)]->Claim();
        world.StepSeconds(4);
    }
};

TEST_F(DailyFrameTest, OneCellADayInOrderThroughAMissedDayAndANewCycleAfterTheSeventh) {
    const std::vector<ItemStack> rewards = Open<DailyFrame>()->lstReward;
    ASSERT_EQ(rewards.size(), 7u);
    struct Day {
        double hoursLater;  // since the last start
        const char* before;
        const char* after;
    };
    // The fourth claim comes two days after the third: missed days do not break the cycle.
    const Day days[] = {{0, "A------", "R------"},  {24, "RA-----", "RR-----"}, {24, "RRA----", "RRR----"},
                        {48, "RRRA---", "RRRR---"}, {24, "RRRRA--", "RRRRR--"}, {24, "RRRRRA-", "RRRRRR-"},
                        {24, "RRRRRRA", "RRRRRRR"}};
    for (int i = 0; i < 7; ++i) {
        if (days[i].hoursLater > 0) Restart(days[i].hoursLater);
        DailyFrame* frame = Open<DailyFrame>();
        EXPECT_EQ(Cells(frame), days[i].before) << "day " << i;
        const ItemStack reward = frame->lstDailyView[static_cast<size_t>(i)]->Reward();
        EXPECT_EQ(reward.GetItemID(), rewards[static_cast<size_t>(i)].GetItemID());
        const int32_t held = Amount(reward.GetItemID());
        // Cells not claimable today, and the one claimed, do nothing when pressed.
        for (int other : {i + 1 < 7 ? i + 1 : 0, i > 0 ? i - 1 : 6})
            frame->lstDailyView[static_cast<size_t>(other)]->Claim();
        frame->lstDailyView[static_cast<size_t>(i)]->Claim();
        EXPECT_EQ(Amount(reward.GetItemID()), held) << "paid before the flight landed";
        EXPECT_FALSE(Record().DailySave.CheckReceived(i)) << "recorded before the payment";
        world.StepSeconds(4);
        EXPECT_EQ(Amount(reward.GetItemID()), held + reward.Amount()) << "day " << i;
        EXPECT_EQ(Cells(frame), days[i].after);
        frame->lstDailyView[static_cast<size_t>(i)]->Claim();
        world.StepSeconds(4);
        EXPECT_EQ(Amount(reward.GetItemID()), held + reward.Amount()) << "claimed twice";
        EXPECT_EQ(frame->txt_Hint->text, "COME BACK TOMORROW!");
        frame->Hide();
        world.Step();
    }
    // Later the same day nothing more; a start on a later day begins a new cycle at cell 0.
    EXPECT_EQ(Cells(Open<DailyFrame>()), "RRRRRRR");
    Restart(24);
    EXPECT_TRUE(Record().DailySave.lstIndexReceived.empty());
    EXPECT_EQ(Cells(Open<DailyFrame>()), "A------");
}

TEST_F(DailyFrameTest, ASkinDayShowsTheSkinOrPaysCoinsWhenItIsAlreadyOwned) {
    // Days 0 to 2 claimed yesterday: day 3 (a skin) is claimable today.
    Record().DailySave.lstIndexReceived = {0, 1, 2};
    Record().DailySave.str_TimeStart = MomentText::Write(MomentText::YesterdayMidnight());
    for (bool owned : {false, true}) {
        const ItemID skin = Open<DailyFrame>()->lstReward[3].GetItemID();
        if (owned) Record().AddItem(ItemStack(skin, 1));
        DailyFrame* frame = Open<DailyFrame>();
        auto* cell = dynamic_cast<DailyViewPlus*>(frame->lstDailyView[3]);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->CurrentStatus(), Status::ACTIVE);
        EXPECT_EQ(cell->disPlaySkin->activeSelf(), !owned);
        EXPECT_EQ(cell->itemStackV->gameObject()->activeSelf(), owned);
        EXPECT_EQ(cell->Reward().GetItemID(), owned ? ItemID::COIN : skin);
        EXPECT_EQ(cell->Reward().Amount(), owned ? DailyViewPlus::SKIN_OWNED_COINS : 1);
        if (owned) {
            EXPECT_EQ(cell->itemStackV->txt_Amount->text, "x300");
            const int32_t coins = Amount(ItemID::COIN);
            Claim(frame, 3);
            EXPECT_EQ(Amount(ItemID::COIN), coins + DailyViewPlus::SKIN_OWNED_COINS);
            EXPECT_EQ(Amount(skin), 1);
        }
        frame->Hide();
        world.Step();
    }
}

TEST_F(DailyFrameTest, AClaimCutShortIsPaidAndRecordedAtOnceAndOnlyOnce) {
    enum class Cut { Hide, Pause, Quit };
    for (Cut cut : {Cut::Hide, Cut::Pause, Cut::Quit}) {
        DailyFrame* frame = Open<DailyFrame>();
        const ItemStack reward = frame->lstDailyView[0]->Reward();
        const int32_t held = Amount(reward.GetItemID());
        frame->lstDailyView[0]->Claim();
        world.Step();
        ASSERT_EQ(Amount(reward.GetItemID()), held);
        if (cut != Cut::Quit) {
            if (cut == Cut::Hide) frame->Hide();
            if (cut == Cut::Pause) world.engine().SendApplicationPause(true);
            EXPECT_EQ(Amount(reward.GetItemID()), held + reward.Amount());
            EXPECT_TRUE(Record().DailySave.CheckReceived(0));
            if (cut == Cut::Pause) world.engine().SendApplicationPause(false);
            world.StepSeconds(4);
        } else {
            Restart(0);  // the quit saves what the flight owed
        }
        EXPECT_EQ(Amount(reward.GetItemID()), held + reward.Amount());
        EXPECT_EQ(Record().DailySave.lstIndexReceived, std::vector<int>{0});
        EXPECT_EQ(Cells(Open<DailyFrame>()), "R------");
        // Next run: a fresh record on the same day.
        Record() = PlayerData();
        frames->GetFrame<DailyFrame>()->Hide();
        world.Step();
    }
}

TEST_F(DailyFrameTest, HomeOpensTheCalendarByItselfOnlyWithARewardToClaim) {
    HomeFrame* home = nullptr;
    engine::BuildObjects([&] {
        engine::GameObject::Create("Run")->AddComponent<GameManager>();
        engine::GameObject* root = engine::GameObject::Create("HomeFrame");
        home = root->AddComponent<HomeFrame>();
        home->btn_Daily =
            engine::GameObject::Create("Daily", root->transform())->AddComponent<engine::Button>();
        home->uiManager = frames;
    });
    world.Step();
    // Asking the manager for the frame would build it: the top frame tells what is shown.
    const auto calendarShown = [this] { return dynamic_cast<DailyFrame*>(frames->GetFrameTop()) != nullptr; };
    const auto closeCalendar = [this] {
        frames->GetFrame<DailyFrame>()->Hide(nullptr, true);
        world.Step();
    };

    // Today's reward already taken: Home leaves the calendar shut, and may offer it later on.
    Record().DailySave.AddIndexDay(0);
    home->OnShow(nullptr, true);
    world.Step();
    EXPECT_FALSE(calendarShown());
    EXPECT_FALSE(GameManager::Instance()->ShowDaily);
    // Its button still opens it.
    Click(home->btn_Daily);
    world.Step();
    EXPECT_TRUE(calendarShown());
    closeCalendar();

    // The next day there is one to claim: Home opens it, once in the run.
    engine::Clock::Advance(24 * 3600);
    home->OnShow(nullptr, true);
    world.Step();
    EXPECT_TRUE(calendarShown());
    closeCalendar();
    home->OnShow(nullptr, true);
    world.Step();
    EXPECT_FALSE(calendarShown());
}

}  // namespace
}  // namespace game

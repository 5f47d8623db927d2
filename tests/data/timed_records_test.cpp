/*
 * Checks the records that depend on the calendar, namely the free spin, the daily rewards and the
 * gift set, and the text form in which they store their moments. Each test creates a TestWorld
 * first, because it sets the clock that the records read, even when they are constructed. The
 * tests then move time themselves with Clock::Advance, in seconds, which lets them stop exactly on
 * a boundary such as midnight. Stored moments are text, and an unreadable one counts as the
 * midnight before today.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/daily_save.h"
#include "data/gifts_save.h"
#include "data/moment_text.h"
#include "data/spin_save.h"
#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using engine::Clock;
using engine::DateTime;

constexpr double kDay = 86400;

TEST(SpinSave, FreeSpinEveryThreeHours) {
    engine::TestWorld world(DateTime::FromCivil(2026, 12, 23, 9, 30, 5));
    SpinSave spin;
    // A new record starts at yesterday's midnight, so its waiting time is already over and the
    // first spin is free.
    EXPECT_EQ("2026-12-22T00:00:00", spin.str_timeStart);
    EXPECT_TRUE(spin.CanGetFree());

    spin.SetTimeStart();
    EXPECT_FALSE(spin.CanGetFree());
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 23, 12, 30, 5), spin.TimeGetReward());
    EXPECT_DOUBLE_EQ(SpinSave::TIME_COUNT_DOWN, spin.TimeGetReward() - spin.DateStart());
    // One second short of the three hours is still refused, and the exact moment is accepted.
    Clock::Advance(SpinSave::TIME_COUNT_DOWN - 1);
    EXPECT_FALSE(spin.CanGetFree());
    Clock::Advance(1);
    EXPECT_TRUE(spin.CanGetFree());
}

TEST(DailySave, CurrentIndexOverDays) {
    engine::TestWorld world(DateTime::FromCivil(2026, 12, 23, 23, 59, 0));
    DailySave daily;
    EXPECT_EQ(0, daily.GetCurIndex());
    daily.AddIndexDay(0);
    // A claim stores only the day, as its midnight, so the next claim depends on the date and not
    // on 24 hours having passed.
    EXPECT_EQ("2026-12-23T00:00:00", daily.str_TimeStart);
    EXPECT_EQ(0, daily.GetCurIndex());  // claimed today
    EXPECT_TRUE(daily.CheckReceived(0));
    Clock::Advance(60);  // just past midnight: a new calendar day
    // The index is the number of claims, less one while the stored day is today: 1 - 1 = 0 before
    // midnight, 1 after it.
    EXPECT_EQ(1, daily.GetCurIndex());
    Clock::Advance(4 * kDay);  // missed days do not break the cycle
    EXPECT_EQ(1, daily.GetCurIndex());

    DailySave today;
    today.str_TimeStart = MomentText::Write(Clock::Now().Date());
    EXPECT_EQ(-1, today.GetCurIndex());  // stored day is today, nothing claimed
}

TEST(DailySave, FullCycleRollsOverOnALaterDay) {
    engine::TestWorld world;
    DailySave daily;
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(day, daily.GetCurIndex());
        daily.AddIndexDay(day);
        // The clock stays on the day of the seventh claim, so the checks below see a full cycle on
        // its last day.
        if (day < 6) Clock::Advance(kDay);
    }
    EXPECT_EQ(6, daily.GetCurIndex());
    daily.GetUpDate();  // same day: nothing changes
    EXPECT_EQ(7u, daily.lstIndexReceived.size());

    Clock::Advance(kDay);
    // Seven claims on a later day wrap to index 0, but day 0 stays marked as received until
    // GetUpDate empties the list.
    EXPECT_EQ(0, daily.GetCurIndex());
    EXPECT_TRUE(daily.CheckReceived(0));
    const std::string lastClaim = daily.str_TimeStart;
    daily.GetUpDate();
    EXPECT_TRUE(daily.lstIndexReceived.empty());
    // The roll-over keeps the day of the last claim. Were it set to today, the empty list would
    // give index -1 instead of 0.
    EXPECT_EQ(lastClaim, daily.str_TimeStart);
    EXPECT_EQ(0, daily.GetCurIndex());
    EXPECT_FALSE(daily.CheckReceived(0));
}

TEST(DailySave, AFullCycleClaimsNothingMoreUntilTheNextStart) {
    engine::TestWorld world(DateTime::FromCivil(2026, 12, 23, 23, 0, 0));
    DailySave daily;
    for (int day = 0; day < DailySave::DAY_COUNT; ++day) {
        daily.AddIndexDay(daily.GetCurIndex());
        // Time moves on after the seventh claim too, so the loop ends on the day after the full
        // cycle.
        Clock::Advance(kDay);
    }
    // The game stays open past midnight: day 0 is current but already received, and a claim of
    // it (or of anything) is refused, so the index stays inside the calendar.
    const std::string lastClaim = daily.str_TimeStart;
    EXPECT_EQ(0, daily.GetCurIndex());
    daily.AddIndexDay(0);
    EXPECT_EQ(7u, daily.lstIndexReceived.size());
    EXPECT_EQ(lastClaim, daily.str_TimeStart);
    EXPECT_EQ(0, daily.GetCurIndex());

    daily.GetUpDate();  // the next start rolls the cycle over
    EXPECT_TRUE(daily.lstIndexReceived.empty());
    daily.AddIndexDay(daily.GetCurIndex());
    EXPECT_EQ(std::vector<int>{0}, daily.lstIndexReceived);

    // A list holding more than a cycle (an old or edited save) still gives an index of the calendar.
    DailySave overfull;
    overfull.lstIndexReceived = {0, 1, 2, 3, 4, 5, 6, 0, 1};
    overfull.str_TimeStart = MomentText::Write(Clock::Now().Date());
    // Nine entries are held at 6, the last day, while the stored day is today, and give 0 on any
    // later day.
    EXPECT_EQ(6, overfull.GetCurIndex());
    Clock::Advance(kDay);
    EXPECT_EQ(0, overfull.GetCurIndex());
}

TEST(GiftsSave, RenewalFillsTheSetFromTheAuthoredList) {
    engine::TestWorld world;
    GiftsSave gifts;
    // An empty set counts as fully collected.
    EXPECT_TRUE(gifts.GetAllSkin());
    EXPECT_EQ("2026-12-22T00:00:00", gifts.str_Day);

    gifts.Update({{ItemID::SKIN_24, 2}, {ItemID::SKIN_25, 3}, {ItemID::SKIN_22, 6}});
    ASSERT_EQ(3u, gifts.lstGift.size());
    EXPECT_EQ(ItemID::SKIN_25, gifts.lstGift[1].IDSkin);
    for (const GiftS& g : gifts.lstGift) {
        // Progress starts at 0 whatever number came with the skin in the list.
        EXPECT_EQ(0, g.TurnWatch);
        EXPECT_FALSE(g.GetSkin);
    }
    EXPECT_EQ("2026-12-23T00:00:00", gifts.str_Day);
    EXPECT_FALSE(gifts.GetAllSkin());
    EXPECT_EQ(nullptr, gifts.GetGiftSByItemID(ItemID::SKIN_00));

    for (GiftS& g : gifts.lstGift)
        g.GetSkin = true;
    EXPECT_TRUE(gifts.GetAllSkin());
    gifts.GetGiftSByItemID(ItemID::SKIN_22)->TurnWatch = 4;
    // Updating replaces the whole set: three gifts become one, and the 4 turns counted for SKIN_22
    // are gone although the skin is listed again.
    gifts.Update({{ItemID::SKIN_22, 6}});
    ASSERT_EQ(1u, gifts.lstGift.size());
    EXPECT_EQ(0, gifts.lstGift[0].TurnWatch);
}

TEST(MomentText, UnreadableTextCountsAsYesterdayMidnight) {
    engine::TestWorld world(DateTime::FromCivil(2026, 3, 1, 8, 0, 0));
    // The third text has the right shape but an impossible month, day and hour, so the values are
    // checked as well as the form.
    for (const char* text : {"", "12/23/2026 9:30:05 AM", "2026-13-45T99:00:00", "garbage"}) {
        EXPECT_FALSE(MomentText::IsReadable(text)) << text;
        // The day before 1 March 2026 is 28 February, so the step back has to cross a month's end.
        EXPECT_EQ(DateTime::FromCivil(2026, 2, 28, 0, 0, 0), MomentText::Read(text)) << text;
    }
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 23, 9, 30, 5), MomentText::Read("2026-12-23T09:30:05"));
    SpinSave spin;
    spin.str_timeStart = "not a moment";
    // The unreadable start is taken as 32 hours ago, well past the three-hour wait, so a damaged
    // save grants the spin.
    EXPECT_TRUE(spin.CanGetFree());
}

}  // namespace
}  // namespace game

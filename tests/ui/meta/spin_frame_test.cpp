/*
 * Plays the daily spin wheel through its buttons and methods in a stepped world, and judges each
 * spin by what it changes in the player's record. A test takes a snapshot of the holdings, spins,
 * steps time on, and expects the difference to equal the reward of the segment the frame reports
 * as chosen. Paid reads that chosen index, so it is called once the spin has picked its segment.
 * The angle arithmetic has a plain test of its own that needs no fixture.
 */
#include <map>
#include <string>

#include "data/spin_save.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"
#include "tests/ui/meta/daily_spin_gifts_fixture.h"
#include "ui/meta/spin_arrow.h"

namespace game {
namespace {

using Spin = SpinFrame::SpinStatus;

class SpinFrameTest : public RewardScreensFixture {
  protected:
    using Stock = std::map<ItemID, int32_t>;
    // Every holding of the record by item.
    Stock Holdings() {
        Stock m;
        // Stacks of the same item are summed, so a reward counts the same whether it joins a stack
        // or starts a new one.
        for (const ItemStack& s : Record().eventory)
            m[s.GetItemID()] += s.Amount();
        return m;
    }
    // The holdings that changed since `before`, by how much.
    Stock Delta(const Stock& before) {
        Stock d;
        for (const auto& [id, n] : Holdings()) {
            const auto it = before.find(id);
            // An item absent from `before` counts as zero, and an unchanged item gets no entry, so
            // the result can be compared directly with Paid.
            if (const int32_t change = n - (it == before.end() ? 0 : it->second)) d[id] = change;
        }
        return d;
    }
    // The chosen segment's reward, less `tickets` spent.
    static Stock Paid(const SpinFrame* frame, int32_t tickets = 0) {
        const ItemStack& r = frame->lstReward[static_cast<size_t>(frame->ChosenIndex())];
        Stock d{{r.GetItemID(), r.Amount()}};
        // The reward may itself be tickets: one won for one spent nets zero, and the entry is
        // erased because Delta lists no zero changes. The indexing also creates a zero entry when
        // no ticket was spent, which the same erase removes.
        d[ItemID::LUCKYWEEL] -= tickets;
        if (d[ItemID::LUCKYWEEL] == 0) d.erase(ItemID::LUCKYWEEL);
        return d;
    }
    static bool Shown(engine::Button* b) { return b->gameObject()->activeInHierarchy(); }
    static bool FreePanel(SpinFrame* f) {
        return f->obj_FreeSpin[0]->activeSelf() && !f->obj_FreeSpin[1]->activeSelf();
    }
    // Longer than a whole spin with its flashing and flying reward, which is still under way at
    // 6.6 seconds.
    void FinishSpin() { world.StepSeconds(9); }
};

TEST(SpinArrowTest, TheSegmentUnderThePointerForAnyAngle) {
    // The wheel turns by negative angles: segment 3 is at -135, and four whole turns more (-1575)
    // must not change the answer.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(SpinArrow::SegmentUnder(-45.0f * k - 1440, 8, 45), k) << k;
    struct Case {
        float angle;
        int segment;
    };
    // Angles round to the nearest segment, with the border at 22.5: -22 stays on 0 and -23 moves
    // to 1. A positive 45 wraps back to 7, and 350 is the same as -10.
    for (const Case c : {Case{0, 0}, Case{22, 0}, Case{-22, 0}, Case{-23, 1}, Case{45, 7}, Case{350, 0},
                         Case{-360.0f * 1000 - 90, 2}})
        EXPECT_EQ(SpinArrow::SegmentUnder(c.angle, 8, 45), c.segment) << c.angle;
}

TEST_F(SpinFrameTest, TheFreeSpinComesBackThreeHoursLaterAcrossARestart) {
    SpinFrame* frame = Open<SpinFrame>();
    EXPECT_TRUE(FreePanel(frame));
    const auto before = Holdings();
    Click(frame->btn_FreeSpin);
    EXPECT_TRUE(frame->IsWheel());
    EXPECT_FALSE(FreePanel(frame));
    EXPECT_EQ(frame->countDown->text, "03 : 00 : 00");
    EXPECT_TRUE(Shown(frame->btn_SpinItem));  // three tickets of a new record
    EXPECT_FALSE(Shown(frame->btn_AdsSpin));
    FinishSpin();
    EXPECT_EQ(frame->GetSpinStatus(), Spin::IDLE);
    EXPECT_EQ(Delta(before), Paid(frame));
    // The wheel stopped on a whole segment after at least four turns, the chosen one under the pointer.
    EXPECT_EQ(SpinArrow::SegmentUnder(frame->wheel->localEulerAngles().z, 8, 45), frame->ChosenIndex());

    Restart(1);
    frame = Open<SpinFrame>();
    EXPECT_FALSE(FreePanel(frame));
    EXPECT_EQ(frame->countDown->text, "02 : 00 : 00");
    const auto held = Holdings();
    // Called directly instead of through the button, so the method itself has to refuse.
    frame->FreeSpin();  // not yet: nothing
    EXPECT_FALSE(frame->IsWheel());
    EXPECT_TRUE(Delta(held).empty());
    engine::Clock::Advance(2 * 3600);
    world.Step();
    EXPECT_TRUE(FreePanel(frame)) << "back without reopening the wheel";
}

TEST_F(SpinFrameTest, TicketThenAdvertSpinsEachPayTheirSegmentOnce) {
    Record().SpinSave.SetTimeStart();
    SpinFrame* frame = Open<SpinFrame>();
    ASSERT_EQ(Amount(ItemID::LUCKYWEEL), 3);
    int spins = 0;
    // Winning tickets prolongs the loop, so it runs until none are left, with ten spins as the
    // bound.
    while (Amount(ItemID::LUCKYWEEL) > 0 && spins < 10) {
        ASSERT_TRUE(Shown(frame->btn_SpinItem));
        ASSERT_FALSE(Shown(frame->btn_AdsSpin));
        EXPECT_EQ(frame->txt_Tickets->text, "x" + std::to_string(Amount(ItemID::LUCKYWEEL)));
        const auto before = Holdings();
        Click(frame->btn_SpinItem);
        ASSERT_TRUE(frame->IsWheel());
        // Every spin button only warns while the wheel turns.
        const auto turning = Holdings();
        frame->ItemSpin();
        frame->FreeSpin();
        frame->AdsSpin();
        EXPECT_TRUE(Delta(turning).empty());
        FinishSpin();
        EXPECT_EQ(Delta(before), Paid(frame, 1)) << spins;
        ++spins;
    }
    EXPECT_TRUE(Shown(frame->btn_AdsSpin));
    EXPECT_FALSE(Shown(frame->btn_SpinItem));

    LoadAdvert();
    Stock before = Holdings();
    Click(frame->btn_AdsSpin);
    Answer(false);  // closed early: no spin
    EXPECT_FALSE(frame->IsWheel());
    // Time for a whole spin passes, so a late payout would show too.
    FinishSpin();
    EXPECT_TRUE(Delta(before).empty());
    LoadAdvert();
    Click(frame->btn_AdsSpin);
    Answer(true);
    EXPECT_TRUE(frame->IsWheel());
    FinishSpin();
    // `before` still dates from ahead of the refused advert, so this also proves that the two
    // adverts together paid one reward.
    EXPECT_EQ(Delta(before), Paid(frame));
}

TEST_F(SpinFrameTest, ClosingTheWheelMidSpinPaysTheChosenSegmentAtOnceAndOnce) {
    Record().AddItem(ItemStack(ItemID::LUCKYWEEL, 7));
    Record().SpinSave.SetTimeStart();
    // Cut while turning, while flashing, and while the reward flies.
    for (double seconds : {1.0, 5.1, 6.6}) {
        SpinFrame* frame = Open<SpinFrame>();
        const auto before = Holdings();
        frame->ItemSpin();
        world.StepSeconds(seconds);
        frame->Hide();
        // No time is stepped after Hide, so the payment has to happen inside it.
        EXPECT_EQ(Delta(before), Paid(frame, 1)) << seconds;
        EXPECT_EQ(frame->GetSpinStatus(), Spin::IDLE);
        // The cut spin's own end passes once with the wheel closed and once with it open again; a
        // leftover timer would pay a second time.
        world.StepSeconds(10);
        Open<SpinFrame>();
        world.StepSeconds(10);
        EXPECT_EQ(Delta(before), Paid(frame, 1)) << "paid twice " << seconds;
        frame->Hide();
        world.Step();
    }
}

}  // namespace
}  // namespace game

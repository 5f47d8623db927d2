/*
 * Follows gifts that are earned by watching adverts, from the first advert to the skin landing in
 * the record. The tests open the gifts frame, press its view buttons, answer the fake advert
 * service and then compare the labels with the saved gift list. That list lives in the player
 * record and is brought into line with the authored gifts when the frame opens, so tests that edit
 * it hide the frame and open it again.
 */
#include <string>
#include <vector>

#include "data/gifts_save.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "tests/ui/meta/daily_spin_gifts_fixture.h"
#include "ui/meta/gifts_view.h"

namespace game {
namespace {

class GiftsFrameTest : public RewardScreensFixture {
  protected:
    // The shown view of the skin, scrolled into view; null when none shows it.
    static GiftsView* ViewOf(GiftsFrame* frame, ItemID skin) {
        // The frame may hand back a view that is hidden or bound to another gift, so both are
        // checked before the view counts as showing this skin.
        GiftsView* v = frame->ViewOf(skin);
        return v && v->gameObject()->activeInHierarchy() && v->Gift().IDSkin == skin ? v : nullptr;
    }
    static std::string Buttons(GiftsView* v) {
        const bool watch = v->btn_Ads->gameObject()->activeSelf();
        const bool get = v->btn_Get->gameObject()->activeSelf();
        return watch && get ? "both" : watch ? "watch" : get ? "get" : "none";
    }
    // The order matters: the advert must be loaded before the click can show it, and only a shown
    // advert can be answered.
    void Watch(GiftsView* v, bool toTheEnd) {
        LoadAdvert();
        Click(v->btn_Ads);
        Answer(toTheEnd);
    }
};

TEST_F(GiftsFrameTest, AdvertsWatchedToTheEndFillAGiftThatIsCollectedOnceAndSurvivesARestart) {
    GiftsFrame* frame = Open<GiftsFrame>();
    ASSERT_GE(frame->lstGiftData.size(), 2u);
    ASSERT_EQ(Record().GiftsSave.lstGift.size(), frame->lstGiftData.size());
    for (const GiftData& d : frame->lstGiftData) {
        GiftsView* v = ViewOf(frame, d.IDSkin);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->txt_Precent->text, "0 /" + std::to_string(d.TurnAds));
        EXPECT_EQ(Buttons(v), "watch");
    }
    // A copy, because the restart below replaces the frame that owns the list.
    const GiftData gift = frame->lstGiftData[0];
    GiftsView* view = ViewOf(frame, gift.IDSkin);
    Watch(view, false);  // closed early: not counted
    EXPECT_EQ(view->txt_Precent->text, "0 /" + std::to_string(gift.TurnAds));
    for (int i = 0; i < gift.TurnAds; ++i)
        Watch(view, true);
    EXPECT_EQ(view->txt_Precent->text, std::to_string(gift.TurnAds) + " /" + std::to_string(gift.TurnAds));
    EXPECT_EQ(Buttons(view), "get");

    // The restart rebuilds the scene, so frame and view must be fetched again. The watched count
    // has to come back from the save.
    Restart(5);
    frame = Open<GiftsFrame>();
    view = ViewOf(frame, gift.IDSkin);
    EXPECT_EQ(Buttons(view), "get");
    const int32_t held = Amount(gift.IDSkin);
    Click(view->btn_Get);
    EXPECT_EQ(Buttons(view), "none");
    EXPECT_EQ(Amount(gift.IDSkin), held) << "paid before the flight landed";
    // The second press comes while the skin is still in flight, and the amount must rise by one,
    // not two.
    Click(view->btn_Get);
    world.StepSeconds(4);
    EXPECT_EQ(Amount(gift.IDSkin), held + 1);
    EXPECT_TRUE(Record().GiftsSave.GetGiftSByItemID(gift.IDSkin)->GetSkin);
}

TEST_F(GiftsFrameTest, ASaveFromAnotherGiftSetIsMatchedBySkinNotByPosition) {
    std::vector<GiftData> authored = Open<GiftsFrame>()->lstGiftData;
    ASSERT_GE(authored.size(), 3u);
    const ItemID kept = authored[1].IDSkin;
    // An old set: a skin no longer offered first, then a gift of today's set with progress, twice.
    GiftS old(ItemID::SKIN_05);
    old.TurnWatch = 1;
    GiftS progressed(kept);
    progressed.TurnWatch = 1;
    // The kept skin appears twice, with counts 1 and 0. The first entry must win, so its label
    // reads 1 and the duplicate goes.
    Record().GiftsSave.lstGift = {old, progressed, GiftS(kept)};
    frames->GetFrame<GiftsFrame>()->Hide();
    world.Step();

    GiftsFrame* frame = Open<GiftsFrame>();
    EXPECT_EQ(ViewOf(frame, ItemID::SKIN_05), nullptr);
    EXPECT_EQ(ViewOf(frame, kept)->txt_Precent->text, "1 /" + std::to_string(authored[1].TurnAds));
    EXPECT_EQ(frame->ShownCount(), static_cast<int>(authored.size()));
    for (const GiftData& d : authored) {
        ASSERT_NE(ViewOf(frame, d.IDSkin), nullptr) << ItemIDName(d.IDSkin);
        EXPECT_EQ(Record().GiftsSave.GetGiftSByItemID(d.IDSkin)->TurnWatch, d.IDSkin == kept ? 1 : 0);
    }
    EXPECT_EQ(Record().GiftsSave.lstGift.size(), authored.size());
}

TEST_F(GiftsFrameTest, TheSetStartsAgainOnlyAtTheOpeningAfterTheLastGiftIsCollected) {
    GiftsFrame* frame = Open<GiftsFrame>();
    // A reference to the record's own list, so the edits below are what the next opening reads.
    std::vector<GiftS>& set = Record().GiftsSave.lstGift;
    for (GiftS& g : set)
        g.GetSkin = true;
    // All gifts but the last are collected, and the last has its full advert count, so one press
    // finishes the set.
    set.back().GetSkin = false;
    set.back().TurnWatch = frame->lstGiftData.back().TurnAds;
    frame->Hide();
    world.Step();
    frame = Open<GiftsFrame>();
    Click(ViewOf(frame, set.back().IDSkin)->btn_Get);
    world.StepSeconds(4);
    // The finished set stays on show until the frame is opened again. That opening clears the
    // flags and the counts.
    EXPECT_TRUE(Record().GiftsSave.GetAllSkin());
    EXPECT_EQ(Buttons(ViewOf(frame, set.back().IDSkin)), "none");
    frame->Hide();
    world.Step();
    frame = Open<GiftsFrame>();
    for (const GiftS& g : Record().GiftsSave.lstGift) {
        EXPECT_FALSE(g.GetSkin);
        EXPECT_EQ(g.TurnWatch, 0);
        EXPECT_EQ(Buttons(ViewOf(frame, g.IDSkin)), "watch");
    }
}

}  // namespace
}  // namespace game

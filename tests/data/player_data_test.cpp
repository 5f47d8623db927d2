/*
 * Checks how a player record changes its inventory, map level and worn skin, and what it announces
 * when it does. Most tests build a PlayerData of their own, act on it, then compare the return
 * value, the stored amount and the events caught by a local EventLog. The log hears only what is
 * dispatched while it exists, so it is built after any setup whose events do not matter. The coin
 * reporters are static and outlive a record, so the test that sets them also clears them.
 */
#include "data/player_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "data/extentions.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "framework/event_listener.h"
#include "tests/data/data_test_fixture.h"

namespace game {
namespace {

// Records every IteamChange and EventSkinChange while it lives.
struct EventLog : EventListener {
    std::vector<EventKey::IteamChange> items;
    std::vector<EventKey::EventSkinChange> skins;
    EventLog() {
        EventDispatcher::AddListener(this, &EventLog::OnItem);
        EventDispatcher::AddListener(this, &EventLog::OnSkin);
    }
    // Both registrations are taken back because the log is a local: a dispatch after its scope
    // ends would otherwise call into a dead object.
    ~EventLog() {
        EventDispatcher::RemoveListener(this, &EventLog::OnItem);
        EventDispatcher::RemoveListener(this, &EventLog::OnSkin);
    }
    void OnItem(const EventKey::IteamChange& e) { items.push_back(e); }
    void OnSkin(const EventKey::EventSkinChange& e) { skins.push_back(e); }
};

using PlayerDataTest = DataTest;

TEST_F(PlayerDataTest, NewRecordHoldsTheStartingInventory) {
    const PlayerData& r = Record();
    // The vectors are compared in order, so the sequence of the stacks counts as well as their
    // amounts.
    const std::vector<ItemStack> expected{{ItemID::SKIN_00, 0},
                                          {ItemID::LUCKYWEEL, 3},
                                          {ItemID::ITEMBOW, 3},
                                          {ItemID::ITEMSWORD, 3},
                                          {ItemID::LIFE, 3}};
    EXPECT_EQ(expected, std::vector<ItemStack>(r.eventory.begin(), r.eventory.end()));
    EXPECT_EQ(0, r.LevelPlayer);
    EXPECT_EQ(0, r.LevelMap);
    EXPECT_EQ(ItemID::SKIN_00, r.SkinID);
}

TEST_F(PlayerDataTest, RemoveItemTakesOnlyWhatIsHeld) {
    struct Case {
        int32_t held, remove;
        bool ok;
        int32_t left;
    };
    for (const Case c : {Case{3, 5, false, 3}, Case{3, 3, true, 0}, Case{10, 4, true, 6}}) {
        PlayerData r;
        // A new record has no coin stack, so the lookup creates one at 0 and Add fills it through
        // the returned reference. The log is built afterwards, so it can only hear the removal.
        r.GetItemSaveByItemId(ItemID::COIN).Add(c.held);
        EventLog events;
        EXPECT_EQ(c.ok, r.RemoveItem(ItemStack(ItemID::COIN, c.remove))) << c.held << " - " << c.remove;
        EXPECT_EQ(c.left, r.GetItemSaveByItemId(ItemID::COIN).Amount());
        if (c.ok) {
            // An ASSERT, because the lines below index the first event.
            ASSERT_EQ(1u, events.items.size());
            EXPECT_EQ(ItemID::COIN, events.items[0].itemID);
            EXPECT_EQ(c.left, events.items[0].curAmount);
            EXPECT_EQ(c.remove, events.items[0].changeAmount);  // positive: not negated
        } else {
            EXPECT_TRUE(events.items.empty());
        }
    }
}

TEST_F(PlayerDataTest, AddItemCreatesTheStackAnnouncesAndSaturates) {
    PlayerData r;
    EventLog events;
    // One call with three stacks gives three events in list order: coins 0 + 150 = 150, lives 3 -
    // 5 = -2, then 150 + INT_MAX, which stops at INT_MAX.
    const std::vector<ItemStack> gains{{ItemID::COIN, 150}, {ItemID::LIFE, -5}, {ItemID::COIN, INT_MAX}};
    r.AddItem(gains);
    ASSERT_EQ(3u, events.items.size());
    EXPECT_EQ(150, events.items[0].curAmount);
    EXPECT_EQ(-2, events.items[1].curAmount);  // amounts may go below zero
    EXPECT_EQ(INT_MAX, events.items[2].curAmount);
    // The event carries the amount asked for, not the INT_MAX - 150 that still fitted.
    EXPECT_EQ(INT_MAX, events.items[2].changeAmount);
    EXPECT_EQ(INT_MAX, r.GetItemSaveByItemId(ItemID::COIN).Amount());

    // Lives stand at -2 here, so the sum would pass the lower limit and is held at INT_MIN.
    r.AddItem(ItemStack(ItemID::LIFE, INT_MIN));
    EXPECT_EQ(INT_MIN, r.GetItemSaveByItemId(ItemID::LIFE).Amount());
    r.AddItem(ItemStack(ItemID::ITEMBOW, INT_MAX));
    EXPECT_TRUE(r.RemoveItem(ItemStack(ItemID::ITEMBOW, -10)));  // removing a negative amount adds it
    EXPECT_EQ(INT_MAX, r.GetItemSaveByItemId(ItemID::ITEMBOW).Amount());
    // INT_MIN has no positive counterpart in 32 bits, so this removal cannot simply negate the
    // amount; the stack must stay at its upper limit.
    EXPECT_TRUE(r.RemoveItem(ItemStack(ItemID::ITEMBOW, INT_MIN)));
    EXPECT_EQ(INT_MAX, r.GetItemSaveByItemId(ItemID::ITEMBOW).Amount());
    // The second coin gain must find the stack made by the first instead of appending another.
    EXPECT_EQ(1, std::count_if(r.eventory.begin(), r.eventory.end(),
                               [](const ItemStack& s) { return s.GetItemID() == ItemID::COIN; }));
}

TEST_F(PlayerDataTest, CoinChangesAreReportedToAnalytics) {
    std::vector<int32_t> earned, spent;
    // The reporters capture local vectors by reference, so they must be cleared before this test
    // returns.
    PlayerData::SetCoinReporters([&](int32_t v) { earned.push_back(v); },
                                 [&](int32_t v) { spent.push_back(v); });
    PlayerData r;
    // Only coins are reported: 40 is earned, the life goes to neither list, 15 is spent, and with
    // 25 left the removal of 500 is refused.
    r.AddItem(ItemStack(ItemID::COIN, 40));
    r.AddItem(ItemStack(ItemID::LIFE, 1));
    r.RemoveItem(ItemStack(ItemID::COIN, 15));
    r.RemoveItem(ItemStack(ItemID::COIN, 500));  // refused: not reported
    PlayerData::SetCoinReporters(nullptr, nullptr);
    EXPECT_EQ(std::vector<int32_t>{40}, earned);
    EXPECT_EQ(std::vector<int32_t>{15}, spent);
}

TEST_F(PlayerDataTest, EnoughtCountsUnlockSkinsOnlyForSkinsWithoutStack) {
    PlayerData r;
    r.AddItem(ItemStack(ItemID::UNLOCKSKINS, 1));
    // Counted to show that Enought leaves the inventory as it was, unlike GetItemSaveByItemId,
    // which adds a missing stack.
    const size_t stacks = r.eventory.size();
    EXPECT_TRUE(r.Enought(ItemID::SKIN_05, 1));
    EXPECT_FALSE(r.Enought(ItemID::SKIN_00, 1));  // its zero stack exists
    EXPECT_FALSE(r.Enought(ItemID::COIN, 1));     // not a skin
    EXPECT_TRUE(r.Enought(ItemID::LIFE, 3));
    EXPECT_FALSE(r.Enought(ItemID::LIFE, 4));
    EXPECT_EQ(stacks, r.eventory.size());

    r.GetItemSaveByItemId(ItemID::SKIN_05);  // a lookup creates a zero stack: no longer owned
    EXPECT_FALSE(r.Enought(ItemID::SKIN_05, 1));
}

TEST_F(PlayerDataTest, GetLevelPassRaisesUpToTheLastLevel) {
    struct Case {
        int before, level;
        bool result;
        int after;
    };
    // Passing a level opens the one after it, up to 39, and the result tells whether LevelMap
    // rose. From 2, passing level 4 gives 5 and true; from 5, passing level 1 changes nothing. A
    // stored 45 is brought down to 39 but still returns false.
    for (const Case c :
         {Case{2, 4, true, 5}, Case{5, 1, false, 5}, Case{5, 5, true, 6}, Case{39, 39, false, 39},
          Case{39, 2, false, 39}, Case{45, 3, false, 39}, Case{38, 38, true, 39},
          // Winning the last map from one before it, or a level past the maps, stops at the last.
          Case{38, 39, true, 39}, Case{0, 39, true, 39}, Case{10, 60, true, 39}}) {
        PlayerData r;
        r.LevelMap = c.before;
        EXPECT_EQ(c.result, r.GetLevelPass(c.level)) << c.before << " " << c.level;
        EXPECT_EQ(c.after, r.LevelMap) << c.before << " " << c.level;
    }
}

TEST_F(PlayerDataTest, SetSkinWearsOnlyCatalogueSkins) {
    PlayerData r;
    EventLog events;
    r.SetSkin(ItemID::COIN);
    r.SetSkin(static_cast<ItemID>(9));  // no such item
    EXPECT_EQ(ItemID::SKIN_00, r.SkinID);
    EXPECT_TRUE(events.skins.empty());

    r.SetSkin(ItemID::SKIN_05);  // not owned: ownership is the caller's test
    // Wearing the skin already worn is announced too, which is why two events are expected, the
    // second with SKIN_05 as the skin before.
    r.SetSkin(ItemID::SKIN_05);
    EXPECT_EQ(ItemID::SKIN_05, r.SkinID);
    ASSERT_EQ(2u, events.skins.size());
    EXPECT_EQ(ItemID::SKIN_00, events.skins[0].IDBefor);
    EXPECT_EQ(ItemID::SKIN_05, events.skins[0].IDAfter);
    EXPECT_EQ(ItemID::SKIN_05, events.skins[1].IDBefor);
}

TEST_F(PlayerDataTest, StackArithmetic) {
    // The stack is const, so multiplying must give a new one and leave the 100 alone. Products
    // beyond 32 bits stop at the limit of their sign.
    const ItemStack stack(ItemID::COIN, 100);
    EXPECT_EQ(ItemStack(ItemID::COIN, 300), stack * 3);
    EXPECT_EQ(100, stack.Amount());
    EXPECT_EQ(INT_MAX, (stack * INT_MAX).Amount());
    EXPECT_EQ(INT_MIN, (stack * INT_MIN).Amount());
    EXPECT_NE(nullptr, stack.GetItemData());
}

TEST_F(PlayerDataTest, ExtentionsShortcutsReachCatalogueAndInventory) {
    ItemStack& coins = Extentions::GetSaveByID(ItemID::COIN);
    EXPECT_EQ(0, coins.Amount());
    // Comparing addresses shows that the shortcut returned the inventory's own stack and not a
    // copy. Its creation turns the five starting stacks into six.
    EXPECT_EQ(&coins, &Record().GetItemSaveByItemId(ItemID::COIN));  // part of the inventory now
    EXPECT_EQ(6u, Record().eventory.size());
    ASSERT_NE(nullptr, Extentions::GetDataByID(ItemID::LIFE));
    EXPECT_EQ(ItemID::LIFE, Extentions::GetDataByID(ItemID::LIFE)->GetItemID());
    ASSERT_NE(nullptr, Extentions::GetDataWeaponByID(WeaponID::BOW_VIP));
    EXPECT_EQ(nullptr, Extentions::GetDataWeaponByID(WeaponID::NONE));
}

}  // namespace
}  // namespace game

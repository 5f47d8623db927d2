#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>

#include "data/daily_save.h"
#include "data/gifts_save.h"
#include "data/item_id.h"
#include "data/item_stack.h"
#include "data/spin_save.h"

namespace game {

// The player record: the whole save file. Fields are in save order.
class PlayerData {
  public:
    // A new record: levels 0, the starting inventory (no coin stack yet), new timed records and
    // SKIN_00 worn.
    PlayerData();

    // The first stack of the item; a zero stack is appended (and saved) when there is none.
    // The reference stays valid while the record lives (stacks are never removed).
    ItemStack& GetItemSaveByItemId(ItemID itemID);
    // Adds to the holding (clamped at the 32-bit limits) and dispatches IteamChange.
    void AddItem(const ItemStack& itemStack);
    // One AddItem per element, in order.
    void AddItem(std::span<const ItemStack> itemStacks);
    // Takes the amount when the holding has at least that much, dispatches IteamChange and returns
    // true; else returns false and changes nothing (a zero stack may have been created).
    bool RemoveItem(const ItemStack& itemStack);
    // Holding at least `amout`; a skin with no stack counts as owned with an UNLOCKSKINS held.
    // Never creates a stack.
    bool Enought(ItemID itemID, int32_t amout) const;
    // Called when `level` (0-based) is won: raises LevelMap to level + 1 (capped at LevelMapMax)
    // and says whether it rose.
    bool GetLevelPass(int level);
    // Wears a skin of the catalogue and dispatches EventSkinChange; anything else is ignored.
    // Ownership is the caller's test.
    void SetSkin(ItemID itemID);
    // The daily-reward roll-over; run once after loading.
    void Update();

    // Coins earned and spent go to analytics through these (set by the analytics service; may be
    // empty).
    static void SetCoinReporters(std::function<void(int32_t)> earnCoin,
                                 std::function<void(int32_t)> spentCoin);

    int32_t LevelPlayer = 0;
    int32_t LevelMap = 0;
    std::deque<ItemStack> eventory;
    game::SpinSave SpinSave;
    game::DailySave DailySave;
    game::GiftsSave GiftsSave;
    ItemID SkinID = ItemID::SKIN_00;

  private:
    const ItemStack* FindStack(ItemID itemID) const;
};

}  // namespace game

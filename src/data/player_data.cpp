/*
 * Holds the rules for changing the player's record: inventory, level progress and worn skin.
 * Changes to items go through the stack of that item, then out as an event, and for coins also to
 * the reporters. Queries use FindStack, which leaves the inventory as it is, while changes use
 * GetItemSaveByItemId, which may append to it.
 */
#include "data/player_data.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/saturating.h"
#include "data/skin_item_data.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"

namespace game {
namespace {
// A function-local static is built on first use, so it is ready however early it is set. It is
// shared by all records.
std::function<void(int32_t)>& earnReporter() {
    static std::function<void(int32_t)> f;
    return f;
}
std::function<void(int32_t)>& spentReporter() {
    static std::function<void(int32_t)> f;
    return f;
}

bool IsCatalogueSkin(ItemID itemID) {
    DataManager* manager = DataManager::Instance();
    if (!manager) return false;
    return dynamic_cast<const SkinItemData*>(manager->GetItemDataByID(itemID)) != nullptr;
}
}  // namespace

PlayerData::PlayerData()
    : eventory{ItemStack(ItemID::SKIN_00, 0), ItemStack(ItemID::LUCKYWEEL, 3), ItemStack(ItemID::ITEMBOW, 3),
               ItemStack(ItemID::ITEMSWORD, 3), ItemStack(ItemID::LIFE, 3)} {}

void PlayerData::SetCoinReporters(std::function<void(int32_t)> earnCoin,
                                  std::function<void(int32_t)> spentCoin) {
    earnReporter() = std::move(earnCoin);
    spentReporter() = std::move(spentCoin);
}

const ItemStack* PlayerData::FindStack(ItemID itemID) const {
    for (const ItemStack& s : eventory) {
        if (s.GetItemID() == itemID) return &s;
    }
    return nullptr;
}

ItemStack& PlayerData::GetItemSaveByItemId(ItemID itemID) {
    for (ItemStack& s : eventory) {
        if (s.GetItemID() == itemID) return s;
    }
    // Appending to a deque leaves references to its existing elements valid; a vector could move
    // them.
    return eventory.emplace_back(itemID, 0);
}

void PlayerData::AddItem(const ItemStack& itemStack) {
    ItemStack& s = GetItemSaveByItemId(itemStack.GetItemID());
    s.Add(itemStack.Amount());
    // The event carries the new total, so it is built after the stack has changed.
    EventDispatcher::Dispatch(EventKey::IteamChange(itemStack.GetItemID(), s.Amount(), itemStack.Amount()));
    if (itemStack.GetItemID() == ItemID::COIN && earnReporter()) earnReporter()(itemStack.Amount());
}

void PlayerData::AddItem(std::span<const ItemStack> itemStacks) {
    for (const ItemStack& stack : itemStacks)
        AddItem(stack);
}

bool PlayerData::RemoveItem(const ItemStack& itemStack) {
    ItemStack& s = GetItemSaveByItemId(itemStack.GetItemID());
    // Tested before subtracting, so a refused removal sends no event and no coin report.
    if (s.Amount() < itemStack.Amount()) return false;
    s.Subtract(itemStack.Amount());
    EventDispatcher::Dispatch(EventKey::IteamChange(itemStack.GetItemID(), s.Amount(), itemStack.Amount()));
    if (itemStack.GetItemID() == ItemID::COIN && spentReporter()) spentReporter()(itemStack.Amount());
    return true;
}

bool PlayerData::Enought(ItemID itemID, int32_t amout) const {
    // An existing stack decides alone, even at zero; UNLOCKSKINS counts just for skins without
    // one.
    if (const ItemStack* s = FindStack(itemID)) return s->Amount() >= amout;
    if (IsCatalogueSkin(itemID)) return Enought(ItemID::UNLOCKSKINS, 1);
    return false;
}

bool PlayerData::GetLevelPass(int level) {
    const int max = DataManager::LevelMapMax();
    if (LevelMap >= max) {
        LevelMap = max;
        return false;
    }
    // With LevelMap at 5, winning level 5 raises it to 6, while winning level 3 again changes
    // nothing and returns false.
    if (LevelMap <= level) {  // LevelMap < level + 1, without overflow
        // Winning the last map unlocks nothing beyond it: there is no map after it.
        LevelMap = std::min(SaturatingAdd(level, 1), max);
        return true;
    }
    return false;
}

void PlayerData::SetSkin(ItemID itemID) {
    if (!IsCatalogueSkin(itemID)) return;
    // Kept before the overwrite because the event names both the old and the new skin.
    const ItemID before = SkinID;
    SkinID = itemID;
    EventDispatcher::Dispatch(EventKey::EventSkinChange(before, itemID));
}

void PlayerData::Update() {
    DailySave.GetUpDate();
}

}  // namespace game

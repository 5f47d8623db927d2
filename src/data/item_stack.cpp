/*
 * Changes amounts through the saturating helpers and finds the item's catalogue entry through
 * DataManager at each call, so a stack holds no pointer to it.
 */
#include "data/item_stack.h"

#include "data/data_manager.h"
#include "data/saturating.h"

namespace game {

void ItemStack::Add(int32_t amout) {
    amount = SaturatingAdd(amount, amout);
}

void ItemStack::Subtract(int32_t amout) {
    amount = SaturatingSub(amount, amout);
}

ItemStack ItemStack::operator*(int32_t factor) const {
    return ItemStack(itemID, SaturatingMul(amount, factor));
}

const ItemData* ItemStack::GetItemData() const {
    // Asking HasInstance first keeps a missing manager quiet here, since Data reports it.
    if (!DataManager::HasInstance()) return nullptr;
    return Data();
}

const ItemData* ItemStack::Data() const {
    DataManager* manager = DataManager::Instance();
    return manager ? manager->GetItemDataByID(itemID) : nullptr;
}

}  // namespace game

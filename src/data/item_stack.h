#pragma once

#include <cstdint>

#include "data/item_id.h"

namespace game {

class ItemData;

// An item and how many of it. Amounts are signed 32-bit and saturate at the limits.
class ItemStack {
  public:
    ItemStack() = default;
    ItemStack(ItemID itemID_, int32_t amount_) : itemID(itemID_), amount(amount_) {}

    ItemID GetItemID() const { return itemID; }
    int32_t Amount() const { return amount; }

    // Adds the signed value (clamped at the 32-bit limits).
    void Add(int32_t amout);
    // Takes the signed value away (clamped at the 32-bit limits).
    void Subtract(int32_t amout);
    // A new stack of the same item with the amount multiplied (clamped); this one is unchanged.
    ItemStack operator*(int32_t factor) const;

    // The catalogue entry of the item; null when there is no data manager or no entry.
    const ItemData* GetItemData() const;
    // The same lookup, which reports a missing data manager.
    const ItemData* Data() const;

    bool operator==(const ItemStack&) const = default;

  private:
    ItemID itemID = ItemID::NONE;
    int32_t amount = 0;
};

}  // namespace game

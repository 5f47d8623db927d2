#pragma once

#include <string>

#include "data/item_id.h"

namespace game {

// An authored catalogue entry: the item, its icon (a sprite name under assets/sprites, e.g.
// "items/coin") and its description. Skin entries derive from it.
class ItemData {
  public:
    ItemData(ItemID itemID_, std::string icon_, std::string description_)
        : itemID(itemID_), icon(std::move(icon_)), description(std::move(description_)) {}
    virtual ~ItemData() = default;

    ItemID GetItemID() const { return itemID; }
    const std::string& Icon() const { return icon; }
    const std::string& Description() const { return description; }

  private:
    ItemID itemID;
    std::string icon;
    std::string description;
};

}  // namespace game

#pragma once

#include <string>

#include "data/item_data.h"
#include "data/way_get_item.h"

namespace game {

// A character skin: its name in the hero's skeleton and how it is obtained.
class SkinItemData final : public ItemData {
  public:
    SkinItemData(ItemID itemID_, std::string icon_, std::string description_, std::string nameSpine_,
                 game::WayGetItem wayGetItem_)
        : ItemData(itemID_, std::move(icon_), std::move(description_)),
          nameSpine(std::move(nameSpine_)),
          wayGetItem(std::move(wayGetItem_)) {}

    const std::string& NameSpine() const { return nameSpine; }
    const game::WayGetItem& GetWayGetItem() const { return wayGetItem; }

  private:
    std::string nameSpine;
    game::WayGetItem wayGetItem;
};

}  // namespace game

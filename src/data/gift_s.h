#pragma once

#include <cstdint>

#include "data/item_id.h"

namespace game {

// One gift's progress: adverts watched so far and whether the skin was collected.
struct GiftS {
    GiftS() = default;
    explicit GiftS(ItemID itemID) : IDSkin(itemID) {}

    ItemID IDSkin = ItemID::NONE;
    int32_t TurnWatch = 0;
    bool GetSkin = false;

    bool operator==(const GiftS&) const = default;
};

}  // namespace game

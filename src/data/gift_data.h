#pragma once

#include <cstdint>

#include "data/item_id.h"

namespace game {

// An authored gift: a skin for a number of watched adverts.
struct GiftData {
    ItemID IDSkin = ItemID::NONE;
    int32_t TurnAds = 0;
};

}  // namespace game

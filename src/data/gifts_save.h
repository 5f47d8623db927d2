#pragma once

#include <string>
#include <vector>

#include "data/gift_data.h"
#include "data/gift_s.h"
#include "platform/core/date_time.h"

namespace game {

// The current gift set and the day it was filled.
class GiftsSave {
  public:
    // A new record: an empty set, filled yesterday.
    GiftsSave();

    engine::DateTime dateStart() const;
    // Every gift collected (true for an empty set).
    bool GetAllSkin() const;
    // Refills the set from the authored list, counters at zero, and stamps today.
    void Update(const std::vector<GiftData>& lstGiftData);
    // The first gift of that skin, or null.
    GiftS* GetGiftSByItemID(ItemID id);

    std::string str_Day;
    std::vector<GiftS> lstGift;
};

}  // namespace game

/*
 * Keeps the gift set with its day stored as text, which MomentText writes and reads back. Update
 * replaces the whole set, so pointers from GetGiftSByItemID must not be kept across it.
 */
#include "data/gifts_save.h"

#include <algorithm>

#include "data/moment_text.h"
#include "platform/core/clock.h"

namespace game {

GiftsSave::GiftsSave() : str_Day(MomentText::Write(MomentText::YesterdayMidnight())) {}

engine::DateTime GiftsSave::dateStart() const {
    return MomentText::Read(str_Day);
}

bool GiftsSave::GetAllSkin() const {
    return std::all_of(lstGift.begin(), lstGift.end(), [](const GiftS& g) { return g.GetSkin; });
}

void GiftsSave::Update(const std::vector<GiftData>& lstGiftData) {
    str_Day = MomentText::Write(engine::Clock::Now().Date());
    lstGift.clear();
    // TurnAds is not copied; the number of adverts needed stays in the authored entry.
    for (const GiftData& data : lstGiftData)
        lstGift.emplace_back(data.IDSkin);
}

GiftS* GiftsSave::GetGiftSByItemID(ItemID id) {
    auto it = std::find_if(lstGift.begin(), lstGift.end(), [id](const GiftS& g) { return g.IDSkin == id; });
    return it == lstGift.end() ? nullptr : &*it;
}

}  // namespace game

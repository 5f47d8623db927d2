#include "ui/meta/gifts_frame.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/data_manager.h"
#include "data/gifts_save.h"
#include "data/item_id.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "ui/meta/gifts_view.h"

namespace game {

namespace {

const GiftData* FindData(const std::vector<GiftData>& gifts, ItemID id) {
    auto it = std::find_if(gifts.begin(), gifts.end(), [id](const GiftData& d) { return d.IDSkin == id; });
    return it == gifts.end() ? nullptr : &*it;
}

}  // namespace

void GiftsFrame::MatchSaved(GiftsSave& save, const std::vector<GiftData>& gifts) {
    std::vector<ItemID> seen;
    std::erase_if(save.lstGift, [&gifts, &seen](const GiftS& g) {
        const bool known = FindData(gifts, g.IDSkin) != nullptr;
        const bool repeated = std::find(seen.begin(), seen.end(), g.IDSkin) != seen.end();
        if (known && !repeated) {
            seen.push_back(g.IDSkin);
            return false;
        }
        engine::Log::Warning(std::string("[GiftsFrame] ") +
                             (known ? "A gift is saved twice" : "A saved gift is not in the gift set") +
                             "; dropped\n <content>: " + ItemIDName(g.IDSkin));
        return true;
    });
    for (const GiftData& d : gifts) {
        if (save.GetGiftSByItemID(d.IDSkin)) continue;
        engine::Log::Warning(
            "[GiftsFrame] A gift of the set is missing from the save; started at 0\n <content>: " +
            ItemIDName(d.IDSkin));
        save.lstGift.emplace_back(d.IDSkin);
    }
}

void GiftsFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (!DataManager::HasInstance()) return;
    GiftsSave& save = DataManager::Instance()->GetPlayerData().GiftsSave;
    if (save.GetAllSkin()) save.Update(lstGiftData);
    MatchSaved(save, lstGiftData);
    size_t shown = 0;
    for (const GiftS& entry : save.lstGift) {
        if (shown >= lstGiftView.size()) {
            engine::Log::Warning("[GiftsFrame] More gifts than views; the rest are not shown");
            break;
        }
        if (GiftsView* view = lstGiftView[shown]) {
            view->gameObject()->SetActive(true);
            view->Show(entry, *FindData(lstGiftData, entry.IDSkin));
        }
        ++shown;
    }
    for (size_t i = shown; i < lstGiftView.size(); ++i)
        if (lstGiftView[i]) lstGiftView[i]->gameObject()->SetActive(false);
}

}  // namespace game

/*
 * Reconciles the saved gifts with the authored set, then puts one card per saved entry on screen.
 * OnShow runs MatchSaved first, and everything after it relies on the result: one entry per skin,
 * each with a row in lstGiftData. With a scroller, the frame is its cell source and cards are
 * filled on demand through FillCellView, indexed by shownSkins; without one, the fixed views are
 * filled at once, in order. ViewOf and ShownCount answer for whichever of the two layouts is in
 * use.
 */
#include "ui/meta/gifts_frame.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/data_manager.h"
#include "data/gifts_save.h"
#include "data/item_id.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/scroll_list.h"
#include "ui/meta/gifts_view.h"

namespace game {

namespace {

// The result points into `gifts`, so it holds only while that vector is not changed. Null means
// the set has no such skin.
const GiftData* FindData(const std::vector<GiftData>& gifts, ItemID id) {
    auto it = std::find_if(gifts.begin(), gifts.end(), [id](const GiftData& d) { return d.IDSkin == id; });
    return it == gifts.end() ? nullptr : &*it;
}

}  // namespace

// Works in two passes, erase then append, so surviving entries keep their order and new ones go to
// the end. With a set of A, B, C and a save of B, X, B, the first pass leaves B and the second
// gives B, A, C. The card order follows this saved order, not the authored one.
void GiftsFrame::MatchSaved(GiftsSave& save, const std::vector<GiftData>& gifts) {
    std::vector<ItemID> seen;
    // The predicate carries state: the first entry of a skin is kept and remembered, later ones
    // are erased. `seen` is captured by reference so that copies of the predicate inside the
    // algorithm share one list.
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
        // Appended entries are found here too, so a skin authored twice still gets a single entry.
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
    // Must follow Update, so that whatever entries it leaves are matched as well.
    MatchSaved(save, lstGiftData);
    // Filled before SetSource, because the cell count and every cell index are answered from this
    // list.
    shownSkins.clear();
    for (const GiftS& entry : save.lstGift)
        shownSkins.push_back(entry.IDSkin);
    if (myScroller) {
        // From the first gift again; the views fill from the record as they come into view.
        myScroller->SetSource(this);
        return;
    }
    size_t shown = 0;
    for (const GiftS& entry : save.lstGift) {
        // With 5 gifts and 3 views, the first 3 are shown and the warning is logged once.
        if (shown >= lstGiftView.size()) {
            engine::Log::Warning("[GiftsFrame] More gifts than views; the rest are not shown");
            break;
        }
        if (GiftsView* view = lstGiftView[shown]) {
            view->gameObject()->SetActive(true);
            // The dereference relies on MatchSaved having dropped every entry whose skin has no
            // row in the set.
            view->Show(entry, *FindData(lstGiftData, entry.IDSkin));
        }
        // Counts positions, not filled cards: a null view still uses up its gift, which keeps
        // entry and view indices equal.
        ++shown;
    }
    for (size_t i = shown; i < lstGiftView.size(); ++i)
        if (lstGiftView[i]) lstGiftView[i]->gameObject()->SetActive(false);
}

// In a row the skin is turned into its cell index through shownSkins, and the scroll comes before
// GetViewAt so that the cell has come into view when it is asked for. The result can still be
// null, so callers must check it.
GiftsView* GiftsFrame::ViewOf(ItemID skin) {
    if (myScroller) {
        const auto it = std::find(shownSkins.begin(), shownSkins.end(), skin);
        if (it == shownSkins.end()) return nullptr;
        const int index = static_cast<int>(it - shownSkins.begin());
        myScroller->ScrollIntoView(index);
        engine::GameObject* view = myScroller->GetViewAt(index);
        return view ? view->GetComponent<GiftsView>() : nullptr;
    }
    // A hidden view keeps the gift it last showed, so the active check is needed to avoid
    // returning a stale card.
    for (GiftsView* v : lstGiftView)
        if (v && v->gameObject()->activeSelf() && v->Gift().IDSkin == skin) return v;
    return nullptr;
}

int GiftsFrame::ShownCount() const {
    if (myScroller) return myScroller->cellCount();
    return static_cast<int>(std::count_if(lstGiftView.begin(), lstGiftView.end(), [](const GiftsView* v) {
        return v && v->gameObject()->activeSelf();
    }));
}

int GiftsFrame::GetNumberOfCells(engine::ScrollList&) {
    return static_cast<int>(shownSkins.size());
}

float GiftsFrame::GetCellViewSize(engine::ScrollList&, int) {
    return widthCard;
}

// Looks the entry up by skin at fill time instead of keeping a copy, so a card scrolled back into
// view shows the current advert count. An index out of range or a skin without data leaves the
// card as it was.
void GiftsFrame::FillCellView(engine::ScrollList&, engine::GameObject& view, int index) {
    auto* card = view.GetComponent<GiftsView>();
    if (!card || index < 0 || index >= static_cast<int>(shownSkins.size()) || !DataManager::HasInstance())
        return;
    const ItemID skin = shownSkins[static_cast<size_t>(index)];
    const GiftS* entry = DataManager::Instance()->GetPlayerData().GiftsSave.GetGiftSByItemID(skin);
    const GiftData* data = FindData(lstGiftData, skin);
    if (entry && data) card->Show(*entry, *data);
}

}  // namespace game

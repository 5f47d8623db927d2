#pragma once

#include <functional>
#include <vector>

#include "app/frame_base.h"
#include "data/gift_data.h"
#include "platform/ui/scroll_list_source.h"

namespace engine {
class ScrollList;
}

namespace game {

class GiftsSave;
class GiftsView;

// Skins earned by watching adverts: one card per gift of the set, in a row that scrolls sideways
// (or in fixed views). The saved set is matched to the authored gifts by skin, never by
// position, so a save made with another set shows no wrong or missing gift.
class GiftsFrame final : public FrameBase, public engine::IScrollListSource {
  public:
    // The gift set (authored).
    std::vector<GiftData> lstGiftData;
    // The row of cards, each a GiftsView (authored; may be null: then lstGiftView).
    engine::ScrollList* myScroller = nullptr;
    // Width of one card in the row, canvas units (authored).
    float widthCard = 320;
    // Fixed views by position, used without a row; at least one per gift (authored).
    std::vector<GiftsView*> lstGiftView;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    // The view showing the gift of `skin`, scrolled into view first; null when none shows it.
    GiftsView* ViewOf(ItemID skin);
    // Gifts on show.
    int ShownCount() const;

    int GetNumberOfCells(engine::ScrollList& list) override;
    float GetCellViewSize(engine::ScrollList& list, int index) override;
    void FillCellView(engine::ScrollList& list, engine::GameObject& view, int index) override;
    // Brings the saved set in line with `lstGiftData`: entries of skins the set no longer holds
    // are dropped and gifts missing from the save get a fresh entry, each logged.
    static void MatchSaved(GiftsSave& save, const std::vector<GiftData>& gifts);

  private:
    // The skins of the row, in the saved set's order.
    std::vector<ItemID> shownSkins;
};

}  // namespace game

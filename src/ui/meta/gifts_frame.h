#pragma once

#include <functional>
#include <vector>

#include "app/frame_base.h"
#include "data/gift_data.h"

namespace game {

class GiftsSave;
class GiftsView;

// Skins earned by watching adverts: one view per gift of the set. The saved set is matched to
// the authored gifts by skin, never by position, so a save made with another set shows no wrong
// or missing gift.
class GiftsFrame final : public FrameBase {
  public:
    // The gift set (authored).
    std::vector<GiftData> lstGiftData;
    // The views, by position; at least one per gift (authored).
    std::vector<GiftsView*> lstGiftView;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    // Brings the saved set in line with `lstGiftData`: entries of skins the set no longer holds
    // are dropped and gifts missing from the save get a fresh entry, each logged.
    static void MatchSaved(GiftsSave& save, const std::vector<GiftData>& gifts);
};

}  // namespace game

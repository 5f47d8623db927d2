#pragma once

#include <cstdint>
#include <vector>

#include "app/frame_base.h"
#include "data/way_get_item.h"
#include "platform/core/coroutine.h"
#include "platform/ui/scroll_list_source.h"

namespace engine {
class ScrollList;
class Template;
}  // namespace engine

namespace game {

enum class ItemID : int32_t;
class NarbarManager;
class SkinItemData;
class SkinReview;
class SkinView;

// The skin shop: a tab each for skins bought with coins, unlocked by level and got elsewhere,
// listed three to a row (worn first, then owned, then locked), and the preview of the one chosen.
class SkinFrame final : public FrameBase, public engine::IScrollListSource {
  public:
    engine::ScrollList* myScroller = nullptr;
    // The row template (a SkinFloorShow).
    const engine::Template* skinFloorPref = nullptr;
    // Height of one row, canvas units (authored).
    float hightFloor = 300;
    SkinReview* skinReview = nullptr;
    NarbarManager* narManager = nullptr;

    std::vector<const SkinItemData*> lstItemSkin;
    std::vector<const SkinItemData*> lstItemSkinUnLock;
    std::vector<const SkinItemData*> lstItemSkinLock;

    // The price type a tab lists.
    static WayGetItem::PriceType TypeOfTab(int tab);
    ItemID CurSkinID() const { return cur_SkinID; }
    const SkinItemData* SkinUse() const { return _skinUse; }

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    // Rebuilds the list of the current tab.
    void GenderListSkin();
    // The skin at list position `index`, or null past the end.
    const SkinItemData* GetElementAt(int index) const;
    // A cell was chosen: preview its skin (never wears it).
    void OnSelect(SkinView* skinView);

    int GetNumberOfCells(engine::ScrollList& list) override;
    float GetCellViewSize(engine::ScrollList& list, int index) override;
    void FillCellView(engine::ScrollList& list, engine::GameObject& view, int index) override;

    void Awake() override;
    void OnDisable() override;

  private:
    void Reload();
    void MarkSelected();
    engine::Coroutine ResetScrollNextFrame();

    const SkinItemData* _skinUse = nullptr;
    ItemID cur_SkinID{};
    engine::CoroutineHandle resetScroll;
};

}  // namespace game

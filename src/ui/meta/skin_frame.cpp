/*
 * Lists the skins of the selected tab and previews the one chosen. Opening the frame or changing
 * the tab runs Reload, which sorts the matching skins into lstItemSkin and has the scroller read
 * them through the three source methods, a row at a time. A click on a cell comes back through
 * OnSelect, which changes cur_SkinID, the id that both the preview and the selection marks follow.
 */
#include "ui/meta/skin_frame.h"

#include "data/data_manager.h"
#include "data/skin_item_data.h"
#include "platform/core/game_object.h"
#include "platform/ui/scroll_list.h"
#include "ui/meta/narbar_manager.h"
#include "ui/meta/skin_floor_show.h"
#include "ui/meta/skin_review.h"
#include "ui/meta/skin_view.h"

namespace game {

namespace {
constexpr int kPerRow = 3;
}

WayGetItem::PriceType SkinFrame::TypeOfTab(int tab) {
    switch (tab) {
        case 0:
            return WayGetItem::PriceType::ITEMSTACK;
        case 1:
            return WayGetItem::PriceType::LEVEL;
        case 2:
            return WayGetItem::PriceType::SPECIAL;
        default:
            return WayGetItem::PriceType::NONE;
    }
}

void SkinFrame::Awake() {
    if (narManager) narManager->CallbackChange.AddListener([this](int) { Reload(); });
}

void SkinFrame::OnDisable() {
    StopCoroutine(resetScroll);
}

void SkinFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // The preview starts from the worn skin, dropping a choice left from the last opening.
    if (DataManager::HasInstance()) cur_SkinID = DataManager::Instance()->GetPlayerData().SkinID;
    if (skinReview) skinReview->Show(cur_SkinID);
    if (myScroller) myScroller->SetSource(this);
    Reload();
    // Stops a reset still waiting from an earlier opening, so that no more than one is pending.
    StopCoroutine(resetScroll);
    resetScroll = StartCoroutine(ResetScrollNextFrame());
}

engine::Coroutine SkinFrame::ResetScrollNextFrame() {
    co_await engine::NextFrame{};
    if (myScroller) myScroller->SetScrollPosition(0);
}

void SkinFrame::Reload() {
    GenderListSkin();
    if (!myScroller) return;
    myScroller->ReloadData(0);
    myScroller->SetScrollPosition(0);
    MarkSelected();
}

void SkinFrame::GenderListSkin() {
    const WayGetItem::PriceType type = TypeOfTab(narManager ? narManager->CurIndex() : 0);
    // The old results are dropped before anything can return, so a missing DataManager leaves an
    // empty list; _skinUse also stays null when the worn skin belongs to another tab.
    _skinUse = nullptr;
    lstItemSkinUnLock.clear();
    lstItemSkinLock.clear();
    lstItemSkin.clear();
    if (!DataManager::HasInstance()) return;
    DataManager& data = *DataManager::Instance();
    const PlayerData& record = data.GetPlayerData();
    for (const auto& item : data.LstItem()) {
        const auto* skin = dynamic_cast<const SkinItemData*>(item.get());
        if (!skin || skin->GetWayGetItem().Type != type) continue;
        if (skin->GetItemID() == record.SkinID) {
            _skinUse = skin;
        } else if (record.Enought(skin->GetItemID(), 1)) {
            lstItemSkinUnLock.push_back(skin);
        } else {
            lstItemSkinLock.push_back(skin);
        }
    }
    // Inside the owned and locked groups the skins keep the order of LstItem().
    if (_skinUse) lstItemSkin.push_back(_skinUse);
    lstItemSkin.insert(lstItemSkin.end(), lstItemSkinUnLock.begin(), lstItemSkinUnLock.end());
    lstItemSkin.insert(lstItemSkin.end(), lstItemSkinLock.begin(), lstItemSkinLock.end());
}

const SkinItemData* SkinFrame::GetElementAt(int index) const {
    return index >= 0 && index < static_cast<int>(lstItemSkin.size())
               ? lstItemSkin[static_cast<size_t>(index)]
               : nullptr;
}

void SkinFrame::OnSelect(SkinView* skinView) {
    if (!skinView || !skinView->Model()) return;
    if (skinView->Model()->GetItemID() == cur_SkinID) return;
    cur_SkinID = skinView->Model()->GetItemID();
    if (skinReview) skinReview->Show(cur_SkinID);
    MarkSelected();
}

int SkinFrame::GetNumberOfCells(engine::ScrollList&) {
    // Rounds up, so a part-filled row counts: 7 skins give (7 + 2) / 3 = 3 rows, and none give 0.
    return (static_cast<int>(lstItemSkin.size()) + kPerRow - 1) / kPerRow;
}

float SkinFrame::GetCellViewSize(engine::ScrollList&, int) {
    return hightFloor;
}

void SkinFrame::FillCellView(engine::ScrollList&, engine::GameObject& view, int index) {
    auto* row = view.GetComponent<SkinFloorShow>();
    if (!row) return;
    // With 7 skins row 2 starts at 6; positions 7 and 8 are past the end, and GetElementAt turns
    // them into empty cells.
    const int first = index * kPerRow;
    row->Show(GetElementAt(first), GetElementAt(first + 1), GetElementAt(first + 2),
              [this](SkinView* v) { OnSelect(v); });
    // Both outcomes are written, because a row view used again may still show the mark of the skin
    // it held before.
    for (SkinView* cell : {row->skinView1, row->skinView2, row->skinView3})
        if (cell) cell->SetSelected(cell->Model() && cell->Model()->GetItemID() == cur_SkinID);
}

void SkinFrame::MarkSelected() {
    if (myScroller) myScroller->Refresh();
}

}  // namespace game

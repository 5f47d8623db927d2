/*
 * Pairs three skins with three cells by position. A null skin is passed on as well, so a row that
 * is filled again clears the places it no longer needs.
 */
#include "ui/meta/skin_floor_show.h"

#include "ui/meta/skin_view.h"

namespace game {

void SkinFloorShow::Show(const SkinItemData* itemData1, const SkinItemData* itemData2,
                         const SkinItemData* itemData3, const std::function<void(SkinView*)>& onSelect) {
    const SkinItemData* data[] = {itemData1, itemData2, itemData3};
    SkinView* views[] = {skinView1, skinView2, skinView3};
    for (int i = 0; i < 3; ++i) {
        if (!views[i]) continue;
        views[i]->SetOnSelect(onSelect);
        views[i]->Show(data[i]);
    }
}

}  // namespace game

/*
 * Resolves an item id to a skin once and hands that same object to the skeleton and to the action
 * area; the slots are reset after the skin is set, so they take the new skin's attachments.
 */
#include "ui/meta/skin_review.h"

#include "data/data_manager.h"
#include "data/skin_item_data.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "player/spine_base_ui.h"
#include "ui/meta/skin_btn_buy.h"

namespace game {

void SkinReview::Show(ItemID itemID) {
    if (!DataManager::HasInstance()) return;
    const auto* skin = dynamic_cast<const SkinItemData*>(DataManager::Instance()->GetItemDataByID(itemID));
    if (!skin) return;
    skinData = skin;
    if (engine::SkeletonGraphic* anim = graphic ? graphic->Anim() : nullptr; anim && anim->valid()) {
        anim->skeleton().SetSkin(skin->NameSpine());
        anim->skeleton().SetSlotsToSetupPose();
    }
    if (skinBtnBuy) skinBtnBuy->Show(skin);
}

}  // namespace game

/*
 * Settles what the cell pays before showing it: a skin not yet owned goes on the hero, an owned
 * one is swapped for coins, and other items use the normal item view. The outcome is kept in
 * reward, which the inherited Claim pays.
 */
#include "ui/meta/daily_view_plus.h"

#include "data/data_manager.h"
#include "data/skin_item_data.h"
#include "platform/core/game_object.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "ui/meta/item_stack_view.h"

namespace game {

void DailyViewPlus::Show(const ItemStack& itemStack) {
    reward = itemStack;
    const SkinItemData* skin = nullptr;
    const PlayerData* record = nullptr;
    if (DataManager::HasInstance()) {
        // The cast gives null for an item that is not a skin.
        skin = dynamic_cast<const SkinItemData*>(
            DataManager::Instance()->GetItemDataByID(itemStack.GetItemID()));
        record = &DataManager::Instance()->GetPlayerData();
    }
    const bool owned = skin && record && record->Enought(skin->GetItemID(), 1);
    const bool showSkin = skin && !owned;
    if (owned) reward = ItemStack(ItemID::COIN, SKIN_OWNED_COINS);
    if (disPlaySkin) disPlaySkin->SetActive(showSkin);
    if (itemStackV) {
        itemStackV->gameObject()->SetActive(!showSkin);
        itemStackV->Show(reward);
    }
    if (showSkin && skeletonGraphic && skeletonGraphic->valid()) {
        skeletonGraphic->skeleton().SetSkin(skin->NameSpine());
        skeletonGraphic->skeleton().SetSlotsToSetupPose();
    }
    // Only the status is passed on: the base overload that takes a stack would overwrite the
    // swapped reward.
    DailyView::Show(GetStatus());
}

}  // namespace game

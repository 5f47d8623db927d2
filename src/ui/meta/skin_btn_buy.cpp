/*
 * Decides which action a skin offers and carries it out. Show stores the skin and SetUp compares
 * it with the player record to pick one panel or none; Use and Buy check their conditions again,
 * change the record and run SetUp so that the panel follows. Without a skin or a record the panels
 * are hidden and the buttons do nothing.
 */
#include "ui/meta/skin_btn_buy.h"

#include "app/text_notify.h"
#include "data/data_manager.h"
#include "data/item_id.h"
#include "data/skin_item_data.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/game_event.h"
#include "services/game_firebase.h"
#include "ui/meta/item_stack_view.h"
#include "ui/meta/show_only.h"

namespace game {

namespace {
// The values are positions in disPlayBtn; NONE matches no position, so ShowOnly hides the lot.
enum Panel { NONE = -1, USE = 0, BUY = 1, LOCK = 2 };

PlayerData* Record() {
    return DataManager::HasInstance() ? &DataManager::Instance()->GetPlayerData() : nullptr;
}
}  // namespace

void SkinBtnBuy::Awake() {
    if (btnUse) btnUse->onClick.AddListener([this] { Use(); });
    if (btnBuy) btnBuy->onClick.AddListener([this] { Buy(); });
}

void SkinBtnBuy::Show(const SkinItemData* itemData) {
    dataSkin = itemData;
    SetUp();
}

std::string SkinBtnBuy::LockText(const SkinItemData& skin) {
    const WayGetItem& way = skin.GetWayGetItem();
    switch (way.Type) {
        case WayGetItem::PriceType::LEVEL:
            return UNLOCK_BY_ADS;
        case WayGetItem::PriceType::SPECIAL: {
            std::string text = GET_AT;
            for (const WayGetItem::SpecialType type : way.LstTypeDetail)
                text += WayGetItem::SpecialTypeName(type) + ", ";
            // Cuts the last ", ": two types A and B give "A, B". With no types it cuts the space
            // and line break off GET_AT and leaves "Get at:".
            text.erase(text.size() - 2);
            return text;
        }
        case WayGetItem::PriceType::PRESTIGE:
            return "PRESTIGE";
        default:
            return "LOCK";
    }
}

void SkinBtnBuy::SetUp() {
    PlayerData* record = Record();
    if (!dataSkin || !record) {
        ShowOnly(disPlayBtn, NONE);
        return;
    }
    const ItemID id = dataSkin->GetItemID();
    const WayGetItem& way = dataSkin->GetWayGetItem();
    // Worn is tested before owned, so that the skin being worn is not offered for wearing again.
    if (record->SkinID == id) {
        ShowOnly(disPlayBtn, NONE);
    } else if (record->Enought(id, 1)) {
        ShowOnly(disPlayBtn, USE);
    } else if (way.Type == WayGetItem::PriceType::ITEMSTACK) {
        ShowOnly(disPlayBtn, BUY);
        if (itemStackView) itemStackView->Show(way.ItemStackDetail);
    } else if (way.Type == WayGetItem::PriceType::LEVEL && way.LevelDetail < record->LevelMap) {
        // The level was passed: the skin is earned now, and the set-up runs again as owned.
        record->AddItem(ItemStack(id, 1));
        // A skin with LevelDetail 5 gets here from LevelMap 6 on; with the item added, this second
        // pass stops at the owned test and shows the use panel.
        SetUp();
    } else {
        ShowOnly(disPlayBtn, LOCK);
        if (txtDetailLock) txtDetailLock->text = LockText(*dataSkin);
    }
}

void SkinBtnBuy::Use() {
    PlayerData* record = Record();
    if (!dataSkin || !record || !record->Enought(dataSkin->GetItemID(), 1)) return;
    record->SetSkin(dataSkin->GetItemID());
    SetUp();
}

void SkinBtnBuy::Buy() {
    PlayerData* record = Record();
    if (!dataSkin || !record || dataSkin->GetWayGetItem().Type != WayGetItem::PriceType::ITEMSTACK) return;
    const ItemStack& price = dataSkin->GetWayGetItem().ItemStackDetail;
    // A failed removal ends the purchase before the skin is added, so nothing is granted unpaid.
    if (!record->RemoveItem(price)) {
        if (TextNotify::HasInstance()) TextNotify::Instance()->Show("Not Enough");
        return;
    }
    record->AddItem(ItemStack(dataSkin->GetItemID(), 1));
    SetUp();
    GameFirebase::LogEvent(GameEvent::Create("coin_spent")
                               .Add("value", price.Amount())
                               .Add("position", "skinshop")
                               .Add("item", ItemIDName(dataSkin->GetItemID())));
}

}  // namespace game

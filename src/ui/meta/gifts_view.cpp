/*
 * Draws one gift card from local copies of its saved entry and authored row, and changes the
 * player's record when a button is pressed. Both actions find the record's entry by skin, change
 * it there, copy it back into giftS and call Render, so the record leads and the card follows. A
 * gift moves one way through three states: adverts still to watch, ready to collect, collected.
 * Since a card can be refilled with another gift or vanish during an advert, the callbacks carry
 * the skin with them.
 */
#include "ui/meta/gifts_view.h"

#include <algorithm>
#include <string>

#include "app/text_notify.h"
#include "data/data_manager.h"
#include "data/gifts_save.h"
#include "data/item_stack.h"
#include "data/skin_item_data.h"
#include "platform/core/game_object.h"
#include "platform/core/weak_ref.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/spine_base_ui.h"
#include "services/ads_manager.h"
#include "services/game_event.h"
#include "ui/meta/collection_controller.h"

namespace game {

namespace {

PlayerData* Record() {
    return DataManager::HasInstance() ? &DataManager::Instance()->GetPlayerData() : nullptr;
}

// Points into the record's own list, so it is fetched afresh for each action and not kept. Null
// without a data manager or when the skin has no entry.
GiftS* Saved(ItemID skin) {
    PlayerData* record = Record();
    return record ? record->GiftsSave.GetGiftSByItemID(skin) : nullptr;
}

void Notify(const std::string& text) {
    // Searches the scene when no instance is registered yet; with neither, the message is dropped.
    if (TextNotify::HasInstance() || engine::FindObjectOfType<TextNotify>())
        TextNotify::Instance()->Show(text);
}

}  // namespace

void GiftsView::Awake() {
    if (btn_Get) btn_Get->onClick.AddListener([this] { Collect(); });
    if (btn_Ads) btn_Ads->onClick.AddListener([this] { WatchAds(); });
}

void GiftsView::Show(const GiftS& gift, const GiftData& data) {
    giftS = gift;
    giftD = data;
    // The cast gives null when the item is not a skin. Render then leaves the hero's look
    // untouched but still draws the counter and buttons.
    skindata = DataManager::HasInstance()
                   ? dynamic_cast<const SkinItemData*>(DataManager::Instance()->GetItemDataByID(data.IDSkin))
                   : nullptr;
    Render();
}

void GiftsView::Render() {
    if (spinbase && skindata) {
        if (engine::SkeletonGraphic* anim = spinbase->Anim(); anim && anim->valid()) {
            anim->skeleton().SetSkin(skindata->NameSpine());
            // Setting a skin alone can leave attachments of the previous one in the slots; going
            // back to the setup pose makes them come from the new skin.
            anim->skeleton().SetSlotsToSetupPose();
        }
    }
    // With TurnAds 3 and TurnWatch 2 the watch button shows, the text is "2 /3" and the bar is two
    // thirds full; at 3 the collect button takes over. A gift that needs 0 adverts can be
    // collected at once.
    const bool watching = !giftS.GetSkin && giftS.TurnWatch < giftD.TurnAds;
    if (btn_Ads) btn_Ads->gameObject()->SetActive(watching);
    if (btn_Get) btn_Get->gameObject()->SetActive(!giftS.GetSkin && !watching);
    if (objCollected) objCollected->SetActive(giftS.GetSkin);
    if (txt_Precent)
        txt_Precent->text = std::to_string(giftS.TurnWatch) + " /" + std::to_string(giftD.TurnAds);
    if (img_Progress)
        img_Progress->fillAmount =
            giftD.TurnAds > 0 ? std::clamp(static_cast<float>(giftS.TurnWatch) / giftD.TurnAds, 0.0f, 1.0f)
                              : 1.0f;
}

void GiftsView::WatchAds() {
    if (giftS.GetSkin || giftS.TurnWatch >= giftD.TurnAds) return;
    if (!AdsManager::HasInstance()) {
        Notify("Ad is not available");
        return;
    }
    // The advert's callback may run after this card is gone, so it holds a weak reference and its
    // own copy of the skin.
    engine::WeakRef<GiftsView> self(this);
    const ItemID skin = giftD.IDSkin;
    AdsManager::Instance()->ShowRewarded(
        [self, skin](bool earned) {
            if (!earned) {
                Notify("Ad is not available");
                return;
            }
            // Counted in the record even when the screen went meanwhile: the advert was watched.
            GiftS* saved = Saved(skin);
            if (!saved) return;
            ++saved->TurnWatch;
            // The card may have been refilled with another gift during the advert; it is redrawn
            // only if it still shows the skin that was counted.
            if (GiftsView* view = self.Get(); view && view->giftD.IDSkin == skin) {
                view->giftS = *saved;
                view->Render();
            }
        },
        GameEvent::Create("rewarded_video").Add("placement", "gifts"), "GiftsView");
}

void GiftsView::Collect() {
    GiftS* saved = Saved(giftD.IDSkin);
    // Checks the record, not the local copy, so a card that is out of date cannot collect twice or
    // too early.
    if (!saved || saved->GetSkin || saved->TurnWatch < giftD.TurnAds) return;
    // Marked before the skin is handed over, so a second press during the flight stops at the
    // check above.
    saved->GetSkin = true;
    giftS = *saved;
    Render();
    const ItemStack skin(giftD.IDSkin, 1);
    // The item is added in the callback, which captures only the stack and looks the record up
    // again, so it does not depend on this card still existing.
    CollectionController::Collect(skin, {0, 0}, [skin] {
        if (PlayerData* record = Record()) record->AddItem(skin);
    });
}

}  // namespace game

/*
 * Shows one skin in a cell and keeps its background true to the player record. Show stores the
 * skin and reads the record to choose between worn, owned and locked; while enabled, the cell
 * hears item and skin changes and calls Show again with the same model. Clicks go to the callback
 * given by SetOnSelect.
 */
#include "ui/meta/skin_view.h"

#include "data/data_manager.h"
#include "data/skin_item_data.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_library.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/meta/show_only.h"

namespace game {

namespace {
enum Background { WORN = 0, LOCKED = 1, OWNED = 2 };
}

void SkinView::Awake() {
    if (btn_Select)
        btn_Select->onClick.AddListener([this] {
            // _actionSelect is read at the click, so a callback set later replaces the old one
            // without adding a second listener.
            if (_actionSelect) _actionSelect(this);
        });
}

void SkinView::OnEnable() {
    EventDispatcher::AddListener(this, &SkinView::HalderIteamChange);
    EventDispatcher::AddListener(this, &SkinView::HalderSkinChange);
}

void SkinView::OnDisable() {
    EventDispatcher::RemoveListener(this, &SkinView::HalderIteamChange);
    EventDispatcher::RemoveListener(this, &SkinView::HalderSkinChange);
}

void SkinView::HalderIteamChange(const EventKey::IteamChange& e) {
    if (model && e.itemID == model->GetItemID()) Show(model);
}

void SkinView::HalderSkinChange(const EventKey::EventSkinChange& e) {
    // Both sides of the change matter: the skin taken off has to lose the worn background and the
    // one put on has to gain it.
    if (model && (e.IDBefor == model->GetItemID() || e.IDAfter == model->GetItemID())) Show(model);
}

void SkinView::Show(const SkinItemData* skinData) {
    // Stored before the null test, so an emptied cell stops reacting to events and SetSelected
    // cannot mark it.
    model = skinData;
    if (!model) {
        if (main) main->SetActive(false);
        if (btn_Select) btn_Select->SetInteractable(false);
        return;
    }
    if (main) main->SetActive(true);
    if (btn_Select) btn_Select->SetInteractable(true);
    if (icon) icon->sprite = engine::SpriteLibrary::Get(model->Icon());
    const PlayerData* record =
        DataManager::HasInstance() ? &DataManager::Instance()->GetPlayerData() : nullptr;
    if (record && record->SkinID == model->GetItemID()) {
        SetUpUsing();
    } else if (record && record->Enought(model->GetItemID(), 1)) {
        SetUpUnLock();
    } else {
        ShowOnly(bgDisplay, LOCKED);
        if (iconLock) iconLock->gameObject()->SetActive(true);
    }
}

void SkinView::SetUpUsing() {
    ShowOnly(bgDisplay, WORN);
    if (iconLock) iconLock->gameObject()->SetActive(false);
}

void SkinView::SetUpUnLock() {
    ShowOnly(bgDisplay, OWNED);
    if (iconLock) iconLock->gameObject()->SetActive(false);
}

void SkinView::SetSelected(bool selected) {
    if (objSelected) objSelected->SetActive(selected && model);
}

}  // namespace game

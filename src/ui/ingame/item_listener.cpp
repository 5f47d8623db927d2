/*
 * Keeps a label in step with one item's saved amount. The amount is written directly at the start;
 * after that each inventory event starts a linear count from the last settled amount to the one
 * now saved.
 */
#include "ui/ingame/item_listener.h"

#include <string>

#include "data/data_manager.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace game {

int32_t ItemListener::SavedAmount(ItemID id) {
    if (!DataManager::HasInstance()) return 0;
    return DataManager::Instance()->GetPlayerData().GetItemSaveByItemId(id).Amount();
}

// The first amount appears at once, with no count up from 0.
void ItemListener::Start() {
    cur_int = SavedAmount(itemID);
    ShowAmount(cur_int);
}

void ItemListener::OnEnable() {
    EventDispatcher::AddListener(this, &ItemListener::HalderIteamChange);
}

void ItemListener::OnDisable() {
    EventDispatcher::RemoveListener(this, &ItemListener::HalderIteamChange);
    tween.Kill(true);
}

void ItemListener::HalderIteamChange(const EventKey::IteamChange&) {
    // Any change counts: the amount of this item may have moved with another's.
    tween.Kill(true);
    const int32_t target = SavedAmount(itemID);
    tween = engine::Tween::Int(cur_int, target, countSeconds, [this](int v) { ShowAmount(v); })
                .SetEase(engine::Ease::Linear)
                .SetTarget(this)
                .OnComplete([this, target] {
                    // cur_int changes here and not during the count, so it holds the last settled
                    // amount while the label runs through the values between.
                    cur_int = target;
                    ShowAmount(target);
                });
}

void ItemListener::ShowAmount(int32_t amount) {
    if (txt_Amount) txt_Amount->text = std::to_string(amount);
}

}  // namespace game

/*
 * Shows the hero's current power figures and sells the next level for coins or for a rewarded
 * advert. Show reads the record, caches the figures in levelPlayerInfo and offers exactly one of
 * the two buttons, depending on whether the coins cover the price. Both purchases end in LevelUp,
 * which raises the level, refreshes the panel and announces the change. While enabled, the panel
 * also listens for coin changes, so the offer follows the balance.
 */
#include "ui/meta/home_update.h"

#include <string>

#include "app/text_notify.h"
#include "data/data_manager.h"
#include "enemies/rule_dame_and_heart.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"
#include "services/game_event.h"
#include "services/game_firebase.h"

namespace game {

namespace {
PlayerData* Record() {
    return DataManager::HasInstance() ? &DataManager::Instance()->GetPlayerData() : nullptr;
}

void SetText(engine::Text* text, int32_t value) {
    if (text) text->text = std::to_string(value);
}
}  // namespace

void HomeUpdate::Awake() {
    if (btn_UpByCoin) btn_UpByCoin->onClick.AddListener([this] { UpByCoin(); });
    if (btn_UpByAds) btn_UpByAds->onClick.AddListener([this] { UpByAds(); });
}

void HomeUpdate::OnEnable() {
    // Paired with the removal in OnDisable, so a disabled panel is not called. Show follows
    // because changes made while it was disabled were missed.
    EventDispatcher::AddListener(this, &HomeUpdate::HalderIteamChange);
    Show();
}

void HomeUpdate::Start() {
    Show();
}

void HomeUpdate::OnDisable() {
    EventDispatcher::RemoveListener(this, &HomeUpdate::HalderIteamChange);
}

void HomeUpdate::HalderIteamChange(const EventKey::IteamChange& e) {
    // Only the coin balance affects what is offered, so changes of other items are ignored.
    if (e.itemID == ItemID::COIN) Show();
}

void HomeUpdate::Show() {
    PlayerData* record = Record();
    const int32_t level = record ? record->LevelPlayer : 0;
    // The lookup uses the 0-based level, while the label adds one: a LevelPlayer of 4 reads 5. The
    // Coin of this same row is the price of the next level.
    levelPlayerInfo = RuleDameAndHeart::GetTotalDameHeartCoinByLevel(level);
    SetText(txt_Level, level + 1);
    SetText(txt_Hp, levelPlayerInfo.Heart);
    SetText(txt_Damage, levelPlayerInfo.Damage);
    SetText(txt_Coin, levelPlayerInfo.Coin);
    // Without a record this is false, so the advert button is the one offered.
    const bool affordable = record && record->Enought(ItemID::COIN, levelPlayerInfo.Coin);
    if (btn_UpByCoin) btn_UpByCoin->gameObject()->SetActive(affordable);
    if (btn_UpByAds) btn_UpByAds->gameObject()->SetActive(!affordable);
}

void HomeUpdate::UpByCoin() {
    PlayerData* record = Record();
    // Copied first because LevelUp calls Show, which overwrites levelPlayerInfo with the next
    // level's price; the event below must report what was paid.
    const int32_t price = levelPlayerInfo.Coin;
    // Taking the coins is also the check: if RemoveItem fails, no level is given and nothing is
    // logged.
    if (!record || !record->RemoveItem(ItemStack(ItemID::COIN, price))) return;
    LevelUp();
    // Logged after LevelUp, so "level" is the level just reached, 0-based, while "value" is the
    // price of the step to it.
    GameFirebase::LogEvent(GameEvent::Create("coin_spent")
                               .Add("value", price)
                               .Add("position", "update")
                               .Add("level", record->LevelPlayer));
}

void HomeUpdate::UpByAds() {
    if (!AdsManager::HasInstance()) {
        if (TextNotify::HasInstance()) TextNotify::Instance()->Show("Ad is not available");
        return;
    }
    AdsManager::Instance()->ShowRewarded(
        [this](bool earned) {
            if (!earned) {
                if (TextNotify::HasInstance()) TextNotify::Instance()->Show("Ad is not available");
                return;
            }
            // The level is raised only for an advert reported as earned; no coins are taken on
            // this path.
            LevelUp();
        },
        GameEvent::Create("rewarded_video").Add("plancement", "gifts"), "UpdateByAds", this);
}

void HomeUpdate::LevelUp() {
    if (PlayerData* record = Record()) record->LevelPlayer += 1;
    Show();
    // Sent last, so listeners that read the record or this panel's figures find the new level.
    EventDispatcher::Dispatch(EventKey::EventUpdatePower());
}

}  // namespace game

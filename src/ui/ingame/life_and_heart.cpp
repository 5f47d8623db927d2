/*
 * Writes the hero's life items, heart share, kill count, damage and weapon icon into their widgets
 * as events arrive. The handlers read what they show from the managers, except for a change of
 * life items, whose new amount comes with the event. A widget that is not set is passed over.
 */
#include "ui/ingame/life_and_heart.h"

#include <string>

#include "data/data_manager.h"
#include "data/weapon_data.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "level/in_game_manager.h"
#include "level/level_map.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_library.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/player.h"
#include "ui/ingame/barpercent_ui.h"

namespace game {

namespace {

// Gives 0 while there is no manager or no level map, so the kill counter can be written at any
// time.
int32_t NumberEnemy() {
    const InGameManager* manager = InGameManager::HasInstance() ? InGameManager::Instance() : nullptr;
    const LevelMap* map = manager ? manager->GetLevelMap() : nullptr;
    return map ? map->NumberEnemy() : 0;
}

int32_t EnemyKilled() {
    return InGameManager::HasInstance() ? InGameManager::Instance()->EnemyKilled : 0;
}

}  // namespace

void LifeAndHeart::OnEnable() {
    EventDispatcher::AddListener(this, &LifeAndHeart::HalderSetupNewGame);
    EventDispatcher::AddListener(this, &LifeAndHeart::HalderPlayerChange);
    EventDispatcher::AddListener(this, &LifeAndHeart::HalderEnemyDie);
    EventDispatcher::AddListener(this, &LifeAndHeart::HalderIteamChange);
}

// Mirrors OnEnable: a handler added there needs its removal here, or events would go on reaching a
// disabled panel.
void LifeAndHeart::OnDisable() {
    EventDispatcher::RemoveListener(this, &LifeAndHeart::HalderSetupNewGame);
    EventDispatcher::RemoveListener(this, &LifeAndHeart::HalderPlayerChange);
    EventDispatcher::RemoveListener(this, &LifeAndHeart::HalderEnemyDie);
    EventDispatcher::RemoveListener(this, &LifeAndHeart::HalderIteamChange);
}

void LifeAndHeart::HalderSetupNewGame(const EventKey::EventSetupNewGame&) {
    if (txt_NumberLife && DataManager::HasInstance())
        txt_NumberLife->text = std::to_string(
            DataManager::Instance()->GetPlayerData().GetItemSaveByItemId(ItemID::LIFE).Amount());
    // The start-of-level form keeps its space before the slash.
    if (txt_EnemyKiller)
        txt_EnemyKiller->text = std::to_string(EnemyKilled()) + " /" + std::to_string(NumberEnemy());
}

void LifeAndHeart::HalderPlayerChange(const EventKey::PlayerChange&) {
    const Player* player = InGameManager::HasInstance() ? InGameManager::Instance()->GetPlayer() : nullptr;
    // Without a player the bar, damage and icon keep what they last showed.
    if (!player) return;
    const int32_t origin = player->OriginHeart();
    // The casts keep the fraction: 3 of 4 hearts gives 0.75, where whole-number division would
    // give 0. An origin of 0 or less shows an empty bar instead of dividing by it.
    if (barpercent)
        barpercent->Show(origin > 0 ? static_cast<float>(player->curHeart) / static_cast<float>(origin)
                                    : 0.0f);
    if (txt_Damage) txt_Damage->text = std::to_string(player->Dame());
    if (icon_Weapon) {
        icon_Weapon->overrideSprite =
            player->Weapon ? engine::SpriteLibrary::Get(player->Weapon->Icon()) : nullptr;
        // Bare hands show no icon at all rather than the placeholder sprite.
        if (icon_Weapon->enabled() != (icon_Weapon->overrideSprite != nullptr))
            icon_Weapon->SetEnabled(icon_Weapon->overrideSprite != nullptr);
    }
}

void LifeAndHeart::HalderEnemyDie(const EventKey::EnemyDie&) {
    // Three kills of ten read "3/10" here, while the level-start form would read "3 /10".
    if (txt_EnemyKiller)
        txt_EnemyKiller->text = std::to_string(EnemyKilled()) + "/" + std::to_string(NumberEnemy());
}

void LifeAndHeart::HalderIteamChange(const EventKey::IteamChange& e) {
    // Changes of other items are ignored, and the amount is taken from the event without a look at
    // the saved data.
    if (e.itemID == ItemID::LIFE && txt_NumberLife) txt_NumberLife->text = std::to_string(e.curAmount);
}

}  // namespace game

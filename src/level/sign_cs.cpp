/*
 * Shows a map's enemy total and the running kill count on two text meshes. The total is read once
 * in Start, while the count is rewritten on each enemy death event that arrives while the sign is
 * enabled.
 */
#include "level/sign_cs.h"

#include <string>

#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "level/in_game_manager.h"
#include "level/level_map.h"
#include "platform/core/game_object.h"
#include "platform/render/text_mesh.h"

namespace game {

void SignCS::Start() {
    // The map this sign stands in; the manager's while the sign is not placed in one.
    const LevelMap* map = gameObject()->GetComponentInParent<LevelMap>();
    if (!map && InGameManager::HasInstance()) map = InGameManager::Instance()->GetLevelMap();
    sumEnemy = map ? map->NumberEnemy() : 0;
    if (txt_SumEnemy) txt_SumEnemy->text = std::to_string(sumEnemy);
    if (txt_CurEnemy) txt_CurEnemy->text = "0";
}

void SignCS::OnEnable() {
    EventDispatcher::AddListener(this, &SignCS::HalderEnemyDie);
}

void SignCS::OnDisable() {
    EventDispatcher::RemoveListener(this, &SignCS::HalderEnemyDie);
}

void SignCS::HalderEnemyDie(const EventKey::EnemyDie& /*e*/) {
    // Copies the manager's counter instead of adding one here, so the text catches up at the next
    // event after being disabled.
    if (txt_CurEnemy && InGameManager::HasInstance())
        txt_CurEnemy->text = std::to_string(InGameManager::Instance()->EnemyKilled);
}

}  // namespace game

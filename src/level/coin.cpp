/*
 * Pays a touching hero a random amount into the level's count, or disappears unpaid in lava. Both
 * outcomes set the taken flag first and end in Vanish, and OnEnable clears the flag so that a
 * pooled coin works again on its next use.
 */
#include "level/coin.h"

#include <string>

#include "app/event_log.h"
#include "app/sound_manager.h"
#include "framework/pool_manager.h"
#include "level/in_game_manager.h"
#include "level/lava_cs.h"
#include "level/spawner_text_dame.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/collider2d.h"
#include "player/player.h"

namespace game {

void Coin::OnEnable() {
    taken = false;
}

void Coin::OnTriggerEnter2D(engine::Collider2D* other) {
    if (taken || !other) return;
    engine::GameObject* toucher = other->gameObject();
    if (Player* hero = toucher->GetComponentInParent<Player>()) {
        taken = true;
        if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySoundGoldCollect();
        // The integer range leaves out its upper end, hence the + 1: limits of 2 and 9 draw from 2
        // up to, but not including, 10.
        const int amount = engine::Random::Range(minAmount, maxAmount + 1);
        if (InGameManager::HasInstance()) InGameManager::Instance()->AddCoin(amount);
        EventLog::Write("pickup", {{"kind", "Coin"}});
        if (SpawnerTextDame::HasInstance())
            SpawnerTextDame::Instance()->Spawner(hero->transform()->position(), "+" + std::to_string(amount),
                                                 TextDameInGame::TypeTextShow::UP);
        Vanish();
    } else if (toucher->GetComponent<LavaCS>()) {
        taken = true;
        Vanish();
    }
}

void Coin::Vanish() {
    // The pooled object is the parent that has the body; recycling this trigger child alone would
    // leave it behind.
    engine::GameObject* coin = gameObject()->parent() ? gameObject()->parent() : gameObject();
    if (PoolManager::IsPooling(coin))
        PoolManager::Recycle(coin);
    else
        coin->SetActive(false);
}

}  // namespace game

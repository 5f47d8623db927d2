/*
 * Pays a random number of coins on the hero's touch and announces it by sound, particles,
 * analytics, the event log and a floating text. One handler does it all in order, drawing the
 * amount once so that the payment, the analytics and the text agree.
 */
#include "level/big_coin_cs.h"

#include <string>

#include "app/event_log.h"
#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "data/item_id.h"
#include "data/item_stack.h"
#include "framework/pool_extension.h"
#include "level/spawner_text_dame.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/collider2d.h"
#include "platform/render/particle_system.h"
#include "player/player.h"
#include "services/game_event.h"
#include "services/game_firebase.h"

namespace game {

void BigCoinCS::OnTriggerEnter2D(engine::Collider2D* other) {
    Player* hero = Player::OnParentOf(other);
    // The coin switches itself off at the end, so a further trigger call finds it inactive and
    // pays nothing.
    if (!hero || !gameObject()->activeSelf()) return;
    // HasInstance does not search, so the scenes are searched too; with no data manager the coin
    // stays for a later touch.
    if (!DataManager::HasInstance() && !engine::FindObjectOfType<DataManager>()) return;
    const int amount = engine::Random::Range(minCoin, maxCoin);
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySoundGoldCollect();
    if (par) {
        if (engine::GameObject* effect = PoolExtension::Spawn(*par)) {
            // A reused effect may still stand where it last played, so it is placed before Play.
            effect->transform()->SetPosition((point ? point : transform())->position());
            if (auto* system = effect->GetComponent<engine::ParticleSystem>()) system->Play();
        }
    }
    DataManager::Instance()->GetPlayerData().AddItem(ItemStack(ItemID::COIN, amount));
    GameFirebase::LogEvent(
        GameEvent::Create("coin_earn").Add("value", std::to_string(amount)).Add("position", "bigcoin"));
    EventLog::Write("pickup", {{"kind", "BigCoin"}});
    if (SpawnerTextDame::HasInstance())
        SpawnerTextDame::Instance()->Spawner(hero->transform()->position(), "+" + std::to_string(amount),
                                             TextDameInGame::TypeTextShow::UP);
    gameObject()->SetActive(false);
}

}  // namespace game

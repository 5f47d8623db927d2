#include "level/spawner_coin.h"

#include "app/sound_manager.h"
#include "framework/event_dispatcher.h"
#include "framework/pool_extension.h"
#include "level/in_game_manager.h"
#include "level/level_map.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody2d.h"
#include "player/player.h"

namespace game {

namespace {

// The current map's transform, so that coins go with it; null without a running level.
engine::Transform* MapParent() {
    if (!InGameManager::HasInstance()) return nullptr;
    LevelMap* map = InGameManager::Instance()->GetLevelMap();
    return map ? map->transform() : nullptr;
}

}  // namespace

void SpawnerCoin::Throw(engine::Vec3 at, float sideways) {
    if (!coinPref) return;
    engine::GameObject* coin = PoolExtension::Spawn(*coinPref, MapParent());
    if (!coin) return;
    const engine::Vec3 placed{at.x, at.y, 0};
    coin->transform()->SetPosition(placed);
    if (auto* body = coin->GetComponent<engine::Rigidbody2D>()) {
        body->SetPosition(placed.xy());
        // The impulse from rest, as a velocity: a recycled coin keeps no speed from before, and a
        // body that is still waking up keeps the velocity until it exists.
        body->SetVelocity(engine::Vec2{sideways, force.y} / body->mass());
    }
}

void SpawnerCoin::Spawner(engine::Vec3 position, int amount) {
    for (int i = 0; i < amount; ++i) {
        const float r = engine::Random::Range(-force.x, force.x);
        Throw({position.x + r / 2, position.y, 0}, r);
    }
}

void SpawnerCoin::SpawnerII(engine::Vec3 position, int amount, Callback callback) {
    if (amount <= 0) {
        if (callback) callback();
        return;
    }
    StartCoroutine(Burst(position, amount, std::move(callback)));
}

engine::Coroutine SpawnerCoin::Burst(engine::Vec3 position, int amount, Callback callback) {
    ++runningBursts;
    for (int i = 0; i < amount; ++i) {
        Throw(position, engine::Random::Range(-force.x, force.x));
        if (soundSpawner && SoundManager::HasInstance())
            SoundManager::Instance()->PlaySound(soundSpawner, 1.0f);
        co_await engine::WaitForSeconds(timeDelay);
    }
    --runningBursts;
    if (callback) callback();
}

void SpawnerCoin::TestSpawnCoin() {
    if (!InGameManager::HasInstance()) return;
    Player* hero = InGameManager::Instance()->GetPlayer();
    if (!hero) return;
    const engine::Vec3 p = hero->transform()->position();
    SpawnerII({p.x, p.y + 3, 0}, 5);
}

void SpawnerCoin::HalderSetupNewGame(const EventKey::EventSetupNewGame& /*e*/) {
    StopBursts();
}

void SpawnerCoin::StopBursts() {
    // Bursts are this component's only routines; their callbacks never run once stopped.
    StopAllCoroutines();
    runningBursts = 0;
}

void SpawnerCoin::OnEnable() {
    EventDispatcher::AddListener(this, &SpawnerCoin::HalderSetupNewGame);
}

void SpawnerCoin::OnDisable() {
    EventDispatcher::RemoveListener(this, &SpawnerCoin::HalderSetupNewGame);
    StopBursts();
}

#ifndef NDEBUG
void SpawnerCoin::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Q)) TestSpawnCoin();
}
#endif

}  // namespace game

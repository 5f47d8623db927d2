#pragma once

#include <functional>
#include <memory>

#include "framework/event_key.h"
#include "framework/singleton.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

namespace engine {
class AudioClip;
class Template;
class Transform;
}  // namespace engine

namespace game {

// Coins that burst out of a killed enemy, a chest or a boss: taken from the pool under the
// current level map (replacing the map removes them) and thrown with an impulse.
class SpawnerCoin final : public Singleton<SpawnerCoin> {
  public:
    using Callback = std::function<void()>;

    // The developer's coin key exists only in debug builds.
#ifdef NDEBUG
    static constexpr bool kDeveloperKeys = false;
#else
    static constexpr bool kDeveloperKeys = true;
#endif

    // x: largest sideways impulse (drawn in [-x, x]); y: upward impulse (N·s).
    engine::Vec2 force{2, 6};
    // The coin (with a rigid body); nothing spawns without one.
    const engine::Template* coinPref = nullptr;
    // Seconds of game time between the coins of a timed burst.
    float timeDelay = 0.2f;
    // Played for each coin of a timed burst; may be null.
    std::shared_ptr<engine::AudioClip> soundSpawner;

    // `amount` coins at once around `position`, each offset by half its sideways impulse.
    void Spawner(engine::Vec3 position, int amount);
    // `amount` coins one every timeDelay seconds, then `callback` (may be null). A new game
    // stops every burst under way, callbacks included.
    void SpawnerII(engine::Vec3 position, int amount, Callback callback = nullptr);
    // A timed burst of 5 coins 3 units above the hero.
    void TestSpawnCoin();

    // Bursts under way.
    int RunningBursts() const {
        return runningBursts;
    }

    void OnEnable() override;
    void OnDisable() override;
#ifndef NDEBUG
    void Update() override;
#endif

  private:
    engine::Coroutine Burst(engine::Vec3 position, int amount, Callback callback);
    // One coin at `at` thrown with (sideways, force.y); false when nothing could spawn.
    void Throw(engine::Vec3 at, float sideways);
    void HalderSetupNewGame(const EventKey::EventSetupNewGame& e);
    void StopBursts();

    int runningBursts = 0;
};

}  // namespace game

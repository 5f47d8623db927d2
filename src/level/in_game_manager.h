#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/event_key.h"
#include "framework/singleton.h"
#include "platform/core/math.h"
#include "platform/core/weak_ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class AudioClip;
class GameObject;
class Template;
}  // namespace engine

namespace game {

class EnemyBase;
class LevelMap;
class Player;

// Runs one level of the "Game" scene from start to win or loss: builds the current level's map,
// places and resets the hero, counts kills and coins, keeps the revive point the checkpoints
// set, and handles death, revival, loss and the win at the exit door.
class InGameManager final : public Singleton<InGameManager> {
  public:
    // The hero of the scene (authored).
    Player* player = nullptr;
    // One is played at random when the scene starts (authored; may be empty).
    std::vector<std::shared_ptr<engine::AudioClip>> musicInGame;
    // Editing: the map already under the manager is played and never replaced.
    bool Edit = false;
    // Seconds (game time) before a scene with no revive screen revives the hero by itself.
    float reviveStandInSeconds = 2;
    // When set, this map is played whatever the current level (a map file given to the game).
    const engine::Template* mapPrefab = nullptr;

    // Enemies killed in this level; a revive keeps them.
    int32_t EnemyKilled = 0;
    // Where the hero comes back to life: the origin at level start, then the last checkpoint.
    engine::Vec3 PositionRevive{0, 0, 0};
    // Coins picked up in this level, paid at the win.
    int32_t CoinInGame = 0;

    // The level's end screens, shown by the scene's interface (which lies above the level).
    struct Screens {
        // Shows the revive screen; false when there is none.
        std::function<bool()> revive;
        // Shows the win screen and flies `coins` to the counter; `pay` pays them and runs once,
        // at the flight's end or when it is cut short. False when there is no win screen.
        std::function<bool(int32_t coins, std::function<void()> pay)> win;
    };
    // Installs the screens (process-wide, like the templates); empty ones restore paying and
    // reviving without a screen.
    static void SetScreens(Screens screens);

    Player* GetPlayer() const { return player; }
    // The map being played; null before the first set-up or when the level has no map.
    LevelMap* GetLevelMap() const;
    // True once every enemy the map needs has been killed.
    bool KillAllEnemy() const;
    // Whole seconds of real time since the level was (re)started.
    int64_t ElapsedSeconds() const;
    // The players' number of the level being played (map level + 1).
    int32_t PlayerLevel() const;

    // Starts or restarts the level GameManager names as current.
    void SetupNewGame();
    // Counts a killed enemy and dispatches EnemyDie. Call from the enemy itself:
    // `InGameManager::Instance()->AddEnemyDie(this)`.
    template <class Enemy>
    void AddEnemyDie(Enemy* enemy) {
        CountEnemyDie(EventKey::EnemyDie(enemy), enemy ? enemy->gameObject() : nullptr);
    }
    // The counting behind AddEnemyDie: counts, logs and dispatches `record`; `body` is the
    // enemy's object (its placed type names the kind; may be null).
    void CountEnemyDie(const EventKey::EnemyDie& record, const engine::GameObject* body);
    // Coins picked up: CoinInGame += amount.
    void AddCoin(int32_t amount);
    // The revive point moves to a checkpoint at `position`.
    void SetPositionRevive(engine::Vec3 position);
    // The hero's death animation ended after a plain hit: spend a life, else the revive screen.
    void Die();
    // The hero died from a stunning hit: the revive screen, whatever life items are held.
    void DieStun();
    // A life was spent or a revive advert watched: the hero comes back at PositionRevive.
    void Revived();
    // The revive countdown ran out.
    void Lose();
    // The hero walked into the open exit door.
    void FinishMap();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // A hero fallen this far (units) below the map's bottom edge dies as in lava.
    float fallDepth = 4;
    void FixedUpdate() override;

  protected:
    void OnAwake() override;
    void OnDestroy() override;

  private:
    // The revive screen, or a revive after a wait in a scene without one.
    void OpenRevive();
    // A new life at PositionRevive; `by` says what paid for it ("life", "advert", "wait").
    void ReviveBy(const char* by);
    void PlaceHero(engine::Vec3 position);
    int32_t MapLevel() const;

    engine::WeakRef<LevelMap> levelMap;
    int64_t startPlayMicros = 0;
    bool started = false;
    bool finished = false;  // FinishMap ran for this level
    engine::TweenHandle reviveStandIn;
};

}  // namespace game

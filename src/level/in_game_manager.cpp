/*
 * Holds a level's state from set-up to win. Start calls SetupNewGame, which resets the counters
 * and the hero, replaces the map and then announces the level. During play, kills, coins and
 * checkpoints change that shared state, and FixedUpdate turns a fall out of the map into a deadly
 * hit. Deaths arrive through the PlayerDeathRoute handlers and lead to ReviveBy at once, to the
 * revive screen or to a timed wait. FinishMap closes the level once and hands the coins to the win
 * screen or pays them itself.
 */
#include "level/in_game_manager.h"

#include <memory>
#include <string>
#include <utility>

#include "app/event_log.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "data/item_id.h"
#include "data/item_stack.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "level/level_adverts.h"
#include "level/level_map.h"
#include "level/placed_object.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/random.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/tween/tween.h"
#include "player/player.h"
#include "player/player_death_route.h"
#include "services/game_event.h"
#include "services/game_firebase.h"

namespace game {

namespace {

constexpr int64_t kMicrosPerSecond = 1000000;

// The player's saved data, or null when no DataManager is found. The checks come first so that
// Instance is not called without one; callers must handle null.
PlayerData* Record() {
    return DataManager::HasInstance() || engine::FindObjectOfType<DataManager>()
               ? &DataManager::Instance()->GetPlayerData()
               : nullptr;
}

InGameManager::Screens& InstalledScreens() {
    static InGameManager::Screens screens;
    return screens;
}

// The constant exists for its initialiser, which registers the reset that empties the installed
// screens; its value is not read.
[[maybe_unused]] const bool kScreensResetWithTheProcess =
    engine::ProcessState::RegisterReset([] { InstalledScreens() = {}; });

int32_t LivesHeld() {
    PlayerData* record = Record();
    return record ? record->GetItemSaveByItemId(ItemID::LIFE).Amount() : 0;
}

}  // namespace

void InGameManager::SetScreens(Screens screens) {
    InstalledScreens() = std::move(screens);
}

void InGameManager::OnAwake() {
    // The handlers capture this, so OnDestroy has to clear them before the manager goes.
    PlayerDeathRoute::SetDieHandler([this](Player&) { Die(); });
    PlayerDeathRoute::SetReviveHandler([this](Player&) { DieStun(); });
    // Looked up at the time of the call, so effects go under the current map after a restart has
    // replaced it.
    PlayerDeathRoute::SetEffectParent([this]() -> engine::Transform* {
        LevelMap* map = GetLevelMap();
        return map ? map->transform() : nullptr;
    });
}

void InGameManager::OnDestroy() {
    PlayerDeathRoute::SetDieHandler(nullptr);
    PlayerDeathRoute::SetReviveHandler(nullptr);
    PlayerDeathRoute::SetEffectParent(nullptr);
    Singleton<InGameManager>::OnDestroy();
}

void InGameManager::OnEnable() {}

void InGameManager::OnDisable() {
    // The delayed revive calls back into this object, so it must not stay pending after the
    // disable.
    reviveStandIn.Kill();
}

void InGameManager::Start() {
    // After every object of the scene woke, so the hero's own wake-up cannot undo the set-up.
    SetupNewGame();
    started = true;
    if (!musicInGame.empty() && SoundManager::HasInstance()) {
        const int pick = engine::Random::Range(0, static_cast<int>(musicInGame.size()));
        SoundManager::Instance()->PlayMusic(musicInGame[static_cast<size_t>(pick)], 0.5f, true, 0.5f);
    }
}

void InGameManager::FixedUpdate() {
    // The bottom of a map is open: a hero that falls out of it dies there, as in lava, instead
    // of falling for ever.
    const LevelMap* map = levelMap.Get();
    // The curHeart test keeps a hero that is already dead from being hit again on the following
    // steps.
    if (!map || !player || player->curHeart <= 0) return;
    if (map->bounds.width <= 0 || map->bounds.height <= 0) return;  // a map with no tiles
    // With the bottom edge at y -10 and fallDepth 4, the hero dies below y -14. The damage equals
    // the hearts left.
    if (player->transform()->position().y < map->bounds.yMin() - fallDepth)
        player->GetDame(player->curHeart, nullptr);
}

LevelMap* InGameManager::GetLevelMap() const {
    return levelMap.Get();
}

bool InGameManager::KillAllEnemy() const {
    const LevelMap* map = levelMap.Get();
    // The >= keeps this true after surplus kills. Without a map the answer is false, so the door
    // stays shut.
    return map && EnemyKilled >= map->NumberEnemy();
}

int64_t InGameManager::ElapsedSeconds() const {
    // Integer division drops the fraction: 2,999,999 microseconds count as 2 seconds. Unscaled
    // time is not slowed along with game time.
    return (engine::Time::unscaledMicros() - startPlayMicros) / kMicrosPerSecond;
}

int32_t InGameManager::MapLevel() const {
    const LevelMap* map = levelMap.Get();
    return map ? map->Level() : 0;
}

int32_t InGameManager::PlayerLevel() const {
    return MapLevel() + 1;
}

void InGameManager::PlaceHero(engine::Vec3 position) {
    if (!player) return;
    // A hero with a body is moved through it, in x and y alone. The speed is zeroed so that a fall
    // is not carried into the new place, and the body is woken in case it was asleep.
    if (engine::Rigidbody2D* body = player->RG2D()) {
        body->SetPosition({position.x, position.y});
        body->SetVelocity({0, 0});
        body->WakeUp();
    } else {
        player->transform()->SetPosition(position);
    }
}

void InGameManager::SetupNewGame() {
    // A revive still waiting from the previous attempt would otherwise move and reset the hero in
    // the new one.
    reviveStandIn.Kill();
    EnemyKilled = 0;
    PositionRevive = {0, 0, 0};
    CoinInGame = 0;
    startPlayMicros = engine::Time::unscaledMicros();
    finished = false;

    PlaceHero(PositionRevive);
    if (player) player->SetUpPlayer();

    if (Edit) {
        if (!levelMap.Get()) levelMap = gameObject()->GetComponentInChildren<LevelMap>();
    } else {
        if (LevelMap* old = levelMap.Get()) {
            // Deactivated at once, so its listeners and tweens stop before the new map wakes.
            old->gameObject()->SetActive(false);
            engine::Destroy(old->gameObject());
        }
        // Cleared first so that a failed load leaves no map, which the check below reports, rather
        // than the old one.
        levelMap.Reset();
        const int level = GameManager::HasInstance() ? GameManager::Instance()->CurLevel() : 0;
        const engine::Template* prefab = mapPrefab;
        if (!prefab && (DataManager::HasInstance() || engine::FindObjectOfType<DataManager>())) {
            if (const LevelMapRef* ref = DataManager::Instance()->GetlevelMapByLevel(level))
                prefab = ref->prefab;
        }
        if (prefab) {
            engine::GameObject* go = engine::Instantiate(*prefab, transform(), false);
            if (go) {
                go->transform()->SetLocalPosition({0, 0, 0});
                levelMap = go->GetComponent<LevelMap>();
            }
        }
        if (!levelMap.Get())
            engine::Log::Error("[InGameManager] No level map for level " + std::to_string(level));
    }

    // Sent after the new map is stored, so listeners can already ask for it and its kill count.
    EventDispatcher::Dispatch(EventKey::EventSetupNewGame());
    GameFirebase::LogEvent(GameEvent::Create("level_start").Add("level", std::to_string(MapLevel())));
    EventLog::Write("level_start", {{"level", PlayerLevel()}});
    LevelAdverts::ShowInterstitial("StartGame");
}

void InGameManager::CountEnemyDie(const EventKey::EnemyDie& record, const engine::GameObject* body) {
    // Counted before the dispatch, because listeners such as the exit door test KillAllEnemy in
    // their handler.
    EnemyKilled += 1;
    std::string_view kind = body ? std::string_view(body->name()) : std::string_view("enemy");
    if (body) {
        if (const PlacedObject* placed = body->GetComponentInParent<PlacedObject>()) kind = placed->type;
    }
    const LevelMap* map = levelMap.Get();
    EventLog::Write("enemy_die",
                    {{"kind", kind}, {"killed", EnemyKilled}, {"needed", map ? map->NumberEnemy() : 0}});
    EventDispatcher::Dispatch(record);
}

void InGameManager::AddCoin(int32_t amount) {
    CoinInGame += amount;
    EventLog::Write("coin", {{"amount", amount}, {"total", CoinInGame}});
}

void InGameManager::SetPositionRevive(engine::Vec3 position) {
    PositionRevive = position;
    EventLog::Write("checkpoint", {{"x", position.x}, {"y", position.y}});
}

void InGameManager::Die() {
    const int64_t seconds = ElapsedSeconds() % 60;
    GameFirebase::LogEvent(GameEvent::Create(std::to_string(MapLevel()))
                               .Add("Result", "Die")
                               .Add("Duration", std::to_string(seconds)));
    EventLog::Write("hero_die", {{"lives", LivesHeld()}});
    PlayerData* record = Record();
    // The result of RemoveItem decides: a life that could be spent revives the hero at once, while
    // a failure or a missing record leads to the revive screen.
    if (record && record->RemoveItem(ItemStack(ItemID::LIFE, 1))) {
        ReviveBy("life");
    } else {
        OpenRevive();
    }
}

void InGameManager::DieStun() {
    EventLog::Write("hero_die", {{"lives", LivesHeld()}});
    OpenRevive();
}

void InGameManager::OpenRevive() {
    reviveStandIn.Kill();
    // A false from the callback means no screen was shown, so the wait below is used just as when
    // no callback is installed.
    if (InstalledScreens().revive && InstalledScreens().revive()) return;
    // No revive screen in this scene: a short wait, then a new life as if an advert was watched.
    engine::Log::Debug("[InGameManager] Revive screen stand-in: the hero comes back in " +
                       std::to_string(reviveStandInSeconds) + " s");
    reviveStandIn = engine::DelayedCall(reviveStandInSeconds, [this] { ReviveBy("wait"); });
}

void InGameManager::Revived() {
    ReviveBy("advert");
}

void InGameManager::ReviveBy(const char* by) {
    // Ends a pending wait, so a revive by another route is not followed by a second one.
    reviveStandIn.Kill();
    PlaceHero(PositionRevive);
    if (player) player->SetUpPlayer();
    EventLog::Write("hero_revive", {{"x", PositionRevive.x}, {"y", PositionRevive.y}, {"by", by}});
}

void InGameManager::Lose() {
    const int64_t seconds = ElapsedSeconds();
    GameFirebase::LogEvent(GameEvent::Create("level_win").Add("level", MapLevel()).Add("time", seconds % 60));
    EventLog::Write("level_lose", {{"level", PlayerLevel()}, {"seconds", seconds}});
}

void InGameManager::FinishMap() {
    if (finished) return;
    finished = true;
    const int32_t level = MapLevel();
    const int64_t seconds = ElapsedSeconds();
    PlayerData* record = Record();
    if (record) record->GetLevelPass(level);
    LevelAdverts::ShowInterstitial("WinGame");
    // The level's coins are paid once: when their flight to the counter ends or is cut short, or
    // at once when there is no win screen to fly them on.
    const int32_t coins = CoinInGame;
    // The flag is shared because copying a std::function copies its target: the screen's copy of
    // pay and the local one see the same flag, so a second call does nothing.
    auto pending = std::make_shared<bool>(true);
    // The coins and level are captured by value, since a restart may zero CoinInGame and change
    // the map before the flight ends.
    std::function<void()> pay = [pending, coins, level] {
        if (!*pending) return;
        *pending = false;
        PlayerData* held = Record();
        if (!held || coins <= 0) return;
        held->AddItem(ItemStack(ItemID::COIN, coins));
        GameFirebase::LogEvent(GameEvent::Create("coin_earn")
                                   .Add("value", std::to_string(coins))
                                   .Add("position", std::to_string(level)));
    };
    if (!InstalledScreens().win || !InstalledScreens().win(coins, pay)) pay();
    GameFirebase::LogEvent(GameEvent::Create("level_win").Add("level", level).Add("time", seconds % 60));
    GameFirebase::Reach_Level(level);
    EventLog::Write("level_win", {{"level", level + 1}, {"coins", CoinInGame}, {"seconds", seconds}});
}

}  // namespace game

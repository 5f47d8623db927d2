/*
 * Passes events and user properties to the analytics service and keeps running totals in
 * preferences. Initialisation is asynchronous: until it succeeds, an existing instance drops what
 * it is given, while the coin totals are still saved. Success also triggers the count of days
 * played.
 */
#include "services/game_firebase.h"

#include <algorithm>
#include <limits>

#include "data/player_data.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"
#include "services/game_event.h"

namespace game {

namespace {

// Adds to an integer preference without wrapping past the 32-bit limits; returns the new value.
int AddToCounter(const char* key, int32_t amount) {
    // The sum is taken in 64 bits, so adding 1 to 2,147,483,647 stays at that limit instead of
    // overflowing.
    const int64_t total = static_cast<int64_t>(engine::Prefs::GetInt(key, 0)) + amount;
    const int clamped = static_cast<int>(
        std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    engine::Prefs::SetInt(key, clamped);
    return clamped;
}

}  // namespace

void GameFirebase::OnAwake() {
    // Registered before initialisation, so coin changes reach the saved totals even while the
    // service is not ready.
    PlayerData::SetCoinReporters(&GameFirebase::EarnCoin, &GameFirebase::SpentCoin);
    Initialize();
}

void GameFirebase::Initialize() {
    if (isInitialized || initializing) return;
    initializing = true;
    // The reply may come after this object is gone; the weak reference then yields null and the
    // reply is ignored.
    engine::WeakRef<GameFirebase> self(this);
    engine::Services::Analytics().Initialize(config, [self](bool available, std::string status) {
        if (GameFirebase* firebase = self.Get()) firebase->OnDependencies(available, status);
    });
}

void GameFirebase::OnDependencies(bool available, const std::string& status) {
    // Cleared on failure as well, which lets a later Initialize call try again.
    initializing = false;
    if (!available) {
        engine::Log::Error("[GameFirebase] Could not resolve all dependencies\n <status>: " + status);
        return;
    }
    engine::Log::Info("[GameFirebase] Initialized");
    // Must be set before CheckDay, whose property would otherwise be dropped.
    isInitialized = true;
    CheckDay();
}

bool GameFirebase::Dropping() {
    // With no instance at all nothing is dropped, and calls go straight to the service.
    return HasInstance() && !Instance()->isInitialized;
}

void GameFirebase::LogEvent(const GameEvent& gameEvent) {
    if (Dropping()) return;
    engine::Services::Analytics().LogEvent(gameEvent.Name(), gameEvent.BuildFirebase());
    engine::Log::Debug(gameEvent.ToString());
}

void GameFirebase::SetProperty(const std::string& name, const std::string& value) {
    if (Dropping()) return;
    engine::Services::Analytics().SetUserProperty(name, value);
}

void GameFirebase::Reach_Level(int level) {
    SetProperty(LEVEL_REACH, std::to_string(level));
}

void GameFirebase::EarnCoin(int32_t amount) {
    // The total is updated while the argument is built, before SetProperty can drop the call, so
    // the next property sent includes this amount.
    SetProperty(TOTAL_EARN, std::to_string(AddToCounter(TOTAL_EARN, amount)));
}

void GameFirebase::SpentCoin(int32_t amount) {
    SetProperty(TOTAL_SPENT, std::to_string(AddToCounter(TOTAL_SPENT, amount)));
}

void GameFirebase::CheckDay() {
    const engine::DateTime today = engine::Clock::Now().Date();
    if (engine::Prefs::HasKey(LAST_DATE)) {
        const auto last = engine::DateTime::Parse(engine::Prefs::GetString(LAST_DATE));
        // A saved date that cannot be parsed does not stop here and counts as a new day.
        if (last && last->Date() == today) return;
    }
    engine::Prefs::SetString(LAST_DATE, today.ToString());
    const int days = AddToCounter(DAYS_PLAYING, 1);
    SetProperty(DAYS_PLAYING, std::to_string(days));
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "framework/singleton.h"
#include "platform/services/analytics_service.h"

namespace game {

class GameEvent;

// Wrapper of the main analytics service: events, user properties and the preference counters of
// coins and played days. Events and properties sent while the wrapper exists but has not finished
// its asynchronous start-up are dropped.
class GameFirebase final : public Singleton<GameFirebase> {
  public:
    static constexpr const char* LEVEL_REACH = "level_reach";
    static constexpr const char* LAST_DATE = "last_date";
    static constexpr const char* DAYS_PLAYING = "days_playing";
    static constexpr const char* TOTAL_EARN = "total_earn";
    static constexpr const char* TOTAL_SPENT = "total_spent";

    // The service's configuration (account settings, from the content's settings file).
    engine::AnalyticsConfig config;

    bool IsInitialized() const { return isInitialized; }

    // Sends an event with its parameters (and writes its text form as a debug line).
    static void LogEvent(const GameEvent& gameEvent);
    // Sets a user property.
    static void SetProperty(const std::string& name, const std::string& value);
    // User property "level_reach".
    static void Reach_Level(int level);
    // Adds to the preference "total_earn" and reports the new total as a user property.
    static void EarnCoin(int32_t amount);
    // Adds to the preference "total_spent" and reports the new total as a user property.
    static void SpentCoin(int32_t amount);
    // Counts today under "days_playing" unless "last_date" already holds today.
    static void CheckDay();

  protected:
    void OnAwake() override;

  private:
    void Initialize();
    void OnDependencies(bool available, const std::string& status);
    // True when an existing wrapper has not finished starting (the event is then dropped).
    static bool Dropping();

    bool isInitialized = false;
    bool initializing = false;
};

}  // namespace game

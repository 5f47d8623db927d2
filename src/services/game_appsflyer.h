#pragma once

#include <string>

#include "framework/singleton.h"

namespace game {

class GameEvent;

// Wrapper of the attribution service, which receives the advert-request events.
class GameAppsflyer final : public Singleton<GameAppsflyer> {
  public:
    // Account settings, from the content's settings file.
    std::string devKey;
    std::string appID;
    std::string UWPAppID;
    bool isDebug = false;

    bool IsInitialized() const { return isInitialized; }

    // Sends the event's name and parameters to the attribution service.
    void LogEvent(const GameEvent& gameEvent);

  protected:
    void OnAwake() override;

  private:
    bool isInitialized = false;
};

}  // namespace game

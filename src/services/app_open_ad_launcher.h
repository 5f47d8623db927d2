#pragma once

#include <string>

#include "framework/singleton.h"

namespace game {

// Starts the advertising service for app-open adverts and shows one when the game comes back
// from the background (the window minimised or unfocused, then back), unless a full-screen
// advert is on screen or closed less than 2 seconds of game time ago.
class AppOpenAdLauncher final : public Singleton<AppOpenAdLauncher> {
  public:
    // Test device identifiers of the request configuration (account settings).
    std::string testDeviceId = "0123456789ABCDEF0123456789ABCDEF";

    void OnApplicationPause(bool pause) override;

  protected:
    void OnAwake() override;
};

}  // namespace game

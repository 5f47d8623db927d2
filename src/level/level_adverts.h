#pragma once

#include <functional>
#include <string_view>

namespace game {

// How the level asks for adverts. Until the advert manager backs it, the stand-in answers at
// once: interstitials show nothing and a rewarded advert reports "not earned".
class LevelAdverts final {
  public:
    // Receives whether the reward was earned.
    using RewardCallback = std::function<void(bool earned)>;
    using InterstitialBackend = std::function<void(std::string_view position)>;
    using RewardedBackend = std::function<void(std::string_view position, RewardCallback done)>;

    LevelAdverts() = delete;

    // An interstitial at a named position of the flow ("StartGame", "WinGame", "CheckPoint").
    static void ShowInterstitial(std::string_view position);
    // A rewarded advert; `done` runs exactly once (at once with false from the stand-in).
    static void ShowRewarded(std::string_view position, RewardCallback done);

    // Installs the real service; empty functions restore the stand-in.
    static void SetBackend(InterstitialBackend interstitial, RewardedBackend rewarded);
};

}  // namespace game

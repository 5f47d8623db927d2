#pragma once

#include "enemies/level_info.h"
#include "platform/core/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

namespace EventKey {
struct IteamChange;
}

// The upgrade panel of the home screen: the hero's next power level for coins, or for a
// rewarded advert when the coins fall short.
class HomeUpdate final : public engine::Component {
  public:
    engine::Text* txt_Level = nullptr;
    engine::Text* txt_Hp = nullptr;
    engine::Text* txt_Damage = nullptr;
    engine::Text* txt_Coin = nullptr;
    engine::Button* btn_UpByCoin = nullptr;
    engine::Button* btn_UpByAds = nullptr;

    // The figures of the current power level.
    const LevelInfo& LevelPlayerInfo() const { return levelPlayerInfo; }
    // Refreshes the figures, the price and which button is offered.
    void Show();
    void UpByCoin();
    void UpByAds();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void HalderIteamChange(const EventKey::IteamChange& e);
    void LevelUp();

    LevelInfo levelPlayerInfo;
};

}  // namespace game

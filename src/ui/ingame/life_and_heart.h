#pragma once

#include "platform/core/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BarpercentUI;
namespace EventKey {
struct EnemyDie;
struct EventSetupNewGame;
struct IteamChange;
struct PlayerChange;
}  // namespace EventKey

// The hero's side of the play screen: life items, the heart bar, the kill count, the damage
// and the weapon in hand, refreshed from events rather than polled.
class LifeAndHeart final : public engine::Component {
  public:
    engine::Text* txt_NumberLife = nullptr;
    BarpercentUI* barpercent = nullptr;
    engine::Text* txt_EnemyKiller = nullptr;
    engine::Text* txt_Damage = nullptr;
    // Shows the weapon's icon as its override sprite; cleared when bare-handed.
    engine::Image* icon_Weapon = nullptr;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void HalderSetupNewGame(const EventKey::EventSetupNewGame& e);
    void HalderPlayerChange(const EventKey::PlayerChange& e);
    void HalderEnemyDie(const EventKey::EnemyDie& e);
    void HalderIteamChange(const EventKey::IteamChange& e);
};

}  // namespace game

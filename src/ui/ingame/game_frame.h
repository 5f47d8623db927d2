#pragma once

#include "app/frame_base.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class LifeAndHeart;
class TouchControls;
namespace EventKey {
struct EventSetupNewGame;
}

// The play screen, the first frame of "Game": the hero's panel, the settings button, the weapon
// drawer, the on-screen controls, and the places of the boss heart bar and the camera's zoom
// panel. The settings popup opens from its button, from Escape or the pad's start button, and
// by itself when the window loses focus during play, unless something is above the play screen
// (the win or revive screen, another popup) or an advert shows.
class GameFrame final : public FrameBase {
  public:
    LifeAndHeart* lifeAndHeart = nullptr;
    engine::Button* btn_Setting = nullptr;
    // Places filled by the boss heart bar and the camera's zoom panel (may be null).
    engine::GameObject* bossBarHeart = nullptr;
    engine::GameObject* roomSetting = nullptr;
    TouchControls* touchControls = nullptr;

    engine::GameObject* BossBarHeart() const { return bossBarHeart; }
    engine::GameObject* RoomSetting() const { return roomSetting; }

    // Pushes the settings popup when nothing stands above the play screen and no advert shows;
    // false when it did not.
    bool OpenSettings();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

  private:
    void HalderSetupNewGame(const EventKey::EventSetupNewGame& e);
    bool PlayScreenOnTop() const;
};

}  // namespace game

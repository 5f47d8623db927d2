#pragma once

#include "app/frame_base.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace game {

// The pause popup of a level: game time stands still while it is open (a request on the pause
// stack, released by every way out), with the music, sound and vibration switches, restart and
// home.
class SettingFrame final : public FrameBase {
  public:
    engine::Button* btn_Close = nullptr;
    engine::Button* btn_Home = nullptr;
    engine::Button* btn_Replay = nullptr;
    engine::Toggle* toggleMusic = nullptr;
    engine::Toggle* toggleSound = nullptr;
    engine::Toggle* toggleVibrate = nullptr;

    // True while its pause request stands.
    bool IsPausing() const { return pauseTicket != 0; }

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;

    void Awake() override;
    void OnDisable() override;

    // What the buttons do.
    void OnHome();
    void OnReplay();

  private:
    void ReleasePause();

    int pauseTicket = 0;
};

}  // namespace game

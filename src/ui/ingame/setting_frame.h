#pragma once

#include "app/frame_base.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// The pause popup of a level: game time stands still while it is open (a request on the pause
// stack, released by every way out), with the music, sound and vibration switches, the comfort
// options (screen shake and flashes: on, reduced or off), the controls screen and the touch
// layout editor, restart and home.
class SettingFrame final : public FrameBase {
  public:
    engine::Button* btn_Close = nullptr;
    engine::Button* btn_Home = nullptr;
    engine::Button* btn_Replay = nullptr;
    engine::Toggle* toggleMusic = nullptr;
    engine::Toggle* toggleSound = nullptr;
    engine::Toggle* toggleVibrate = nullptr;
    // Each press moves its option to the next level; the caption shows the level.
    engine::Button* btn_Shake = nullptr;
    engine::Button* btn_Flash = nullptr;
    engine::Text* txt_Shake = nullptr;
    engine::Text* txt_Flash = nullptr;
    // Open the frames of these names above the popup.
    engine::Button* btn_Controls = nullptr;
    engine::Button* btn_TouchLayout = nullptr;
    static constexpr const char* kControlsFrame = "ControlsFrame";
    static constexpr const char* kTouchLayoutFrame = "TouchLayoutFrame";

    // True while its pause request stands.
    bool IsPausing() const { return pauseTicket != 0; }

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;

    void Awake() override;
    void OnDisable() override;

    // What the buttons do.
    void OnHome();
    void OnReplay();
    void OnShake();
    void OnFlash();
    // Pushes the frame of that name through the popup's frame manager.
    void OpenFrame(const char* name);

  private:
    void ReleasePause();
    // The comfort captions from the stored levels.
    void ShowComfort();

    int pauseTicket = 0;
};

}  // namespace game

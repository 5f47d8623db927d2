#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/frame_base.h"

namespace engine {
class AudioClip;
class Button;
class Text;
}  // namespace engine

namespace game {

// The hub of the menus: the next level's number, the play button and the buttons that open the
// other menu frames; opens the daily reward by itself once per run and shows the banner.
class HomeFrame final : public FrameBase {
  public:
    static constexpr const char* LEVEL_FORMAT = "LEVEL {0}";

    engine::Button* btn_Play = nullptr;
    engine::Button* btn_Spin = nullptr;
    engine::Button* btn_Skin = nullptr;
    engine::Button* btn_Daily = nullptr;
    engine::Button* btn_Levels = nullptr;
    engine::Button* btn_Shop = nullptr;
    engine::Button* btn_LinkGame = nullptr;
    engine::Button* btn_Gifts = nullptr;
    engine::Text* txt_Level = nullptr;
    std::shared_ptr<engine::AudioClip> musicMenu;
    // The store page of the game's own package (authored).
    std::string storeUrl;
    // True when the device reaches the internet (wired by the scene; unset counts as reachable).
    std::function<bool()> isReachable;
    // Opens an address in the platform's browser or store (wired by the scene; may be empty).
    std::function<void(const std::string&)> openUrl;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    // The play button: the next level, or the no-connection popup without a network.
    void StartGame();
    // Opens the daily reward the first time in this run.
    void ShowDailyReward();

    void Awake() override;

  private:
    // Pushes a frame of the home scene by name; a frame not built yet is logged and skipped.
    void Open(const char* frameName);
};

}  // namespace game

#pragma once

#include <memory>

#include "app/frame_base.h"

namespace engine {
class AudioClip;
class Button;
class Text;
}  // namespace engine

namespace game {

// The home scene's first frame until the home screen exists: the level caption and a play button
// that loads "Game".
class LevelStartFrame final : public FrameBase {
  public:
    // Caption format; {0} is the level as the player counts (index + 1).
    static constexpr const char* LEVEL_FORMAT = "LEVEL {0}";

    engine::Text* txt_Level = nullptr;
    engine::Button* btn_Play = nullptr;
    // Played (with fades) when the frame shows.
    std::shared_ptr<engine::AudioClip> musicMenu;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void Awake() override;

  private:
    void OnPlay();
};

}  // namespace game

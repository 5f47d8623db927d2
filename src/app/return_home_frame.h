#pragma once

#include <memory>

#include "app/frame_base.h"

namespace engine {
class AudioClip;
class Button;
}  // namespace engine

namespace game {

// The play scene's first frame until the play screen exists: a button back to "Home".
class ReturnHomeFrame final : public FrameBase {
  public:
    engine::Button* btn_Home = nullptr;
    // Played (with fades) when the frame shows.
    std::shared_ptr<engine::AudioClip> musicInGame;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;

    void Awake() override;

  private:
    void OnHome();
};

}  // namespace game

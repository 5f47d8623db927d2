#pragma once

#include "app/frame_base.h"

namespace engine {
class Button;
}

namespace game {

// Asked by a back press on Home: "Quit" ends the game by the normal quit (which saves the
// record), "Stay" or another back press closes the popup.
class QuitFrame final : public FrameBase {
  public:
    static constexpr const char* kFrameName = "QuitFrame";

    engine::Button* btn_Quit = nullptr;
    engine::Button* btn_Stay = nullptr;

    // Pushes the popup through `manager` (the asking frame's; nothing when null).
    static void Ask(FrameManager* manager);
    // True once the player chose to quit; the main loop ends after that frame.
    static bool QuitRequested();

    void Awake() override;
    void OnQuit();
};

}  // namespace game

#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/weak_ref.h"

namespace engine {
class AudioSource;
}

namespace game {

// A minimised window stops the game and its sound: a request on the pause stack (controls held)
// and every sounding source held where it is. Restoring releases the request, so the game goes
// back to exactly what it was (a popup's own pause stays), and resumes only the sources it held.
// Per engine.
class WindowPause final : public engine::EngineService {
  public:
    WindowPause() { held_.reserve(32); }

    // The window was minimised (true) or restored (false); repeats are harmless.
    static void SetMinimised(bool minimised);
    // True while the window is minimised.
    static bool IsMinimised();

  private:
    void Mute();
    void Unmute();

    int ticket_ = 0;
    std::vector<engine::WeakRef<engine::AudioSource>> held_;
};

}  // namespace game

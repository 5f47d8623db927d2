#pragma once

#include "platform/core/component.h"

namespace engine {
class AudioSource;
}

namespace game {

namespace EventKey {
struct SoundChange;
}

// Makes the audio source on its object follow the sound-effects switch, re-reading the switch
// whenever it changes.
class AudioSourceSP final : public engine::Component {
  public:
    // The source; by default the one on the same object.
    engine::AudioSource* audioSource = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HalderSoundChange(const EventKey::SoundChange& e);
    void Apply();
};

}  // namespace game

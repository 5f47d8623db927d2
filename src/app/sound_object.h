#pragma once

#include "platform/core/component.h"

namespace engine {
class AudioSource;
}

namespace game {

namespace EventKey {
struct SoundChange;
}

// Makes a scene audio source follow the sound-effects switch, by the switch's event.
class SoundObject final : public engine::Component {
  public:
    engine::AudioSource* audioSourece = nullptr;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void HalderSoundChange(const EventKey::SoundChange& e);
};

}  // namespace game

#pragma once

#include <functional>

#include "platform/core/component.h"

namespace engine {
class AudioSource;
}

namespace game {

// On a pooled particle effect: returns its object to the pool when the effect's particle system
// stops, and mutes its sound when sound effects are off.
class EnableAutoRecycle final : public engine::Component {
  public:
    // Optional; the audio source on the same object when not set.
    engine::AudioSource* source = nullptr;

    // Whether sound effects are on (the sound manager installs its setting; on until then).
    static void SetSoundEnabledQuery(std::function<bool()> query);

    void Awake() override;
    void OnEnable() override;
};

}  // namespace game

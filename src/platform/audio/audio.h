#pragma once

#include <memory>

namespace engine {

class AudioMixer;

// The process-wide audio device every AudioSource plays through.
class Audio {
  public:
    // The current mixer; never null (a NullMixer until SetMixer gives another).
    static AudioMixer& Mixer();
    // Replaces the mixer (voices of the old one end with it); null restores a NullMixer.
    static void SetMixer(std::unique_ptr<AudioMixer> mixer);
};

}  // namespace engine

#pragma once

#include <memory>

#include "platform/audio/audio_mixer.h"

namespace engine {

// The audio device through SDL_mixer: one channel per voice (effects overlap freely, a looping
// voice keeps its channel), clips converted to the device format once and cached. A long clip
// (8 s or more: music) that has a file plays from it on SDL_mixer's music stream instead, read as
// it plays; one such voice sounds at a time, a new one ending the last.
// Opens the default driver, and falls back to the dummy driver when there is no sound card.
class SdlMixer final : public AudioMixer {
  public:
    // An SdlMixer on an open device, or a NullMixer when no driver at all can be opened.
    static std::unique_ptr<AudioMixer> Open();
    ~SdlMixer() override;

    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    float Position(VoiceId voice) const override;

    // Name of the SDL audio driver in use ("pulseaudio", "dummy", "disk"...).
    const char* driverName() const;
    // Clips converted so far and still cached.
    size_t cachedClipCount() const;

  private:
    struct Impl;
    explicit SdlMixer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

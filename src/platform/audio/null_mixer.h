#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_mixer.h"

namespace engine {

// A silent mixer for tests and headless runs. It keeps track of what plays and follows the
// engine's real-time clock (Time::unscaledMicros), so a 0.5 s clip stops playing after 0.5 s of
// frames; tests read which voices sound and at what volume.
class NullMixer final : public AudioMixer {
  public:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        int64_t startMicros = 0;   // real-time clock at the (virtual) start of the clip
        int64_t pausedMicros = 0;  // position held while paused
    };

    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    float Position(VoiceId voice) const override;

    // Voices sounding right now (not paused, not finished), oldest first.
    std::vector<Voice> SoundingVoices() const;
    size_t soundingCount() const { return SoundingVoices().size(); }
    // Volume of a voice that sounds or is paused, else -1.
    float VolumeOf(VoiceId voice) const;
    // Number of Play calls that started a voice since creation.
    int playCount() const { return playCount_; }

  private:
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);
    // Microseconds played by a voice so far (not wrapped for loops).
    static int64_t Elapsed(const Voice& v);
    static bool Finished(const Voice& v);
    void Prune();

    std::vector<Voice> voices_;
    int playCount_ = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

// Names one playback of a clip on a mixer. 0 is "no voice"; ids are never reused during a run,
// even across mixers, so a stale id is simply a voice that no longer plays.
using VoiceId = uint64_t;

// The audio device: plays clips on voices that overlap freely. Volumes are 0..1 (clamped).
// Every call with an unknown or finished voice does nothing.
class AudioMixer {
  public:
    virtual ~AudioMixer() = default;

    // Starts `clip` from its beginning on a new voice; returns 0 when it cannot play.
    virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
    // Ends the voice at once.
    virtual void Stop(VoiceId voice) = 0;
    // Ends every voice.
    virtual void StopAll() = 0;
    // Holds the voice at its position until Resume.
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    // Changes the volume of a sounding or paused voice, heard at once.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // True while the voice sounds: started, not paused, not stopped, not at the end of a one-time clip.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // True while the voice is held by Pause.
    virtual bool IsPaused(VoiceId voice) const = 0;
    // Playback position in seconds within the clip (0 for an unknown voice).
    virtual float Position(VoiceId voice) const = 0;

  protected:
    // A fresh id for a new voice.
    static VoiceId NextVoiceId();
};

}  // namespace engine

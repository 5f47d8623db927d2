#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/core/component.h"

namespace engine {

class AudioClip;

// Plays clips through the current mixer (Audio::Mixer): one main clip with Play/Stop/Pause, and
// any number of overlapping one-shots. Only an enabled source on an active object plays:
// disabling it or deactivating its object stops every sound it started, and while disabled
// Play and PlayOneShot do nothing.
class AudioSource final : public Component {
  public:
    AudioSource();

    // The main clip (may be null). Giving a different clip stops the main clip playing.
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    // 0..1; reaches the main clip and the one-shots at once.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Whether the main clip repeats; read when it starts playing.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Plays the main clip each time the source becomes enabled and active (false by default).
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    // Starts the main clip from its beginning (restarts it if it plays or is paused).
    void Play();
    // Stops the main clip and every one-shot.
    void Stop();
    // Holds the main clip and the one-shots where they are; UnPause resumes them.
    void Pause();
    void UnPause();
    // True while the main clip sounds (false when paused or finished).
    bool isPlaying() const;
    // Plays `clip` once over whatever plays, at volumeScale times the source's volume.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Position of the main clip in seconds (0 when it does not play).
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    // Forgets one-shots that have ended.
    void PruneOneShots();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine

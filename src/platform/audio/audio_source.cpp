/*
 * Turns a component's play, pause and volume calls into mixer calls on the voice ids it remembers.
 * One id stands for the main clip, with 0 meaning none, and a list holds the one-shots with their
 * volume scales. OnEnable may start the main clip, and OnDisable stops everything and forgets the
 * ids.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"

namespace engine {

AudioSource::AudioSource() {
    SetName("AudioSource");
    receivesUpdates_ = false;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its playback undisturbed.
    if (clip == clip_) return;
    if (voice_ != 0) {
        Audio::Mixer().Stop(voice_);
        voice_ = 0;
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioMixer& mixer = Audio::Mixer();
    if (voice_ != 0) mixer.SetVolume(voice_, volume_);
    // One-shots keep their own scale, so each is recomputed from the new source volume.
    for (const OneShot& s : oneShots_)
        mixer.SetVolume(s.voice, volume_ * s.scale);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !clip_) return;
    AudioMixer& mixer = Audio::Mixer();
    if (voice_ != 0) mixer.Stop(voice_);
    // Becomes 0 when the mixer cannot play the clip, which the other methods read as no main
    // voice.
    voice_ = mixer.Play(clip_, volume_, loop_);
}

void AudioSource::Stop() {
    AudioMixer& mixer = Audio::Mixer();
    if (voice_ != 0) mixer.Stop(voice_);
    voice_ = 0;
    for (const OneShot& s : oneShots_)
        mixer.Stop(s.voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    AudioMixer& mixer = Audio::Mixer();
    if (voice_ != 0) mixer.Pause(voice_);
    for (const OneShot& s : oneShots_)
        mixer.Pause(s.voice);
}

void AudioSource::UnPause() {
    if (!isActiveAndEnabled()) return;
    AudioMixer& mixer = Audio::Mixer();
    if (voice_ != 0) mixer.Resume(voice_);
    for (const OneShot& s : oneShots_)
        mixer.Resume(s.voice);
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && Audio::Mixer().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled() || !clip) return;
    // Dropping ended voices before each addition keeps the list from growing with every shot
    // played.
    PruneOneShots();
    // Only negative scales are cut; a scale of 2 at volume 0.25 asks the mixer for 0.5.
    const float scale = std::max(volumeScale, 0.0f);
    const VoiceId voice = Audio::Mixer().Play(clip, volume_ * scale, false);
    if (voice != 0) oneShots_.push_back({voice, scale});
}

float AudioSource::time() const {
    return voice_ != 0 ? Audio::Mixer().Position(voice_) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::PruneOneShots() {
    AudioMixer& mixer = Audio::Mixer();
    std::erase_if(oneShots_,
                  [&](const OneShot& s) { return !mixer.IsPlaying(s.voice) && !mixer.IsPaused(s.voice); });
}

}  // namespace engine

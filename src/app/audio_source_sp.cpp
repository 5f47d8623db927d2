/*
 * Copies the sound manager's effects switch onto an audio source, once on enabling and again at
 * each change event while enabled.
 */
#include "app/audio_source_sp.h"

#include "app/sound_manager.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/audio/audio_source.h"

namespace game {

void AudioSourceSP::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void AudioSourceSP::OnEnable() {
    EventDispatcher::AddListener(this, &AudioSourceSP::HalderSoundChange);
    // Catches up with changes missed while disabled, when no listener was registered.
    Apply();
}

void AudioSourceSP::OnDisable() {
    EventDispatcher::RemoveListener(this, &AudioSourceSP::HalderSoundChange);
}

void AudioSourceSP::HalderSoundChange(const EventKey::SoundChange&) {
    Apply();
}

void AudioSourceSP::Apply() {
    if (!audioSource) return;
    // With no sound manager the source keeps its current enabled state.
    if (SoundManager* sound = SoundManager::Instance()) audioSource->SetEnabled(sound->SoundEnabled());
}

}  // namespace game

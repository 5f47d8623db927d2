/*
 * Enables or disables an audio source with the sound-effects switch: Start takes the current
 * state, and SoundChange events bring later changes while the component is enabled.
 */
#include "app/sound_object.h"

#include "app/sound_manager.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/audio/audio_source.h"

namespace game {

void SoundObject::OnEnable() {
    EventDispatcher::AddListener(this, &SoundObject::HalderSoundChange);
}

void SoundObject::OnDisable() {
    EventDispatcher::RemoveListener(this, &SoundObject::HalderSoundChange);
}

// The event reports only later calls of the setter, so the initial state is fetched here.
void SoundObject::Start() {
    SoundManager* sound = SoundManager::Instance();
    if (audioSourece && sound) audioSourece->SetEnabled(sound->SoundEnabled());
}

void SoundObject::HalderSoundChange(const EventKey::SoundChange& e) {
    if (audioSourece) audioSourece->SetEnabled(e.Enable);
}

}  // namespace game

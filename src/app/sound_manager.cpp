/*
 * Plays music and sound effects through two audio sources and keeps the player's settings, which
 * are read from the preferences on first use and then held in memory. The getters, setters and
 * play calls reach them through Settings(), so it does not matter which comes first. Timed music
 * changes go through Fade, which allows one running fade; a newer request replaces the older one
 * together with its completion. That completion carries the next step, such as swapping the clip
 * or stopping the source. Setters change memory only, and SaveSetting writes the result out.
 */
#include "app/sound_manager.h"

#include <algorithm>
#include <utility>

#include "framework/enable_auto_recycle.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"

namespace game {

// Loads once, then returns the same record. An empty stored text gives the defaults silently,
// while an unreadable one is logged first.
SettingSave& SoundManager::Settings() {
    if (!settingS) {
        const std::string text = engine::Prefs::GetString(SETTING_SAVE);
        if (!text.empty()) settingS = SettingSave::FromJson(text);
        if (!settingS) {
            if (!text.empty()) {
                engine::Log::Error(
                    "[SETTING] The settings could not be read; the defaults are used\n <content>: " + text);
            }
            // Keeping the defaults in settingS also means a bad text is parsed and logged once,
            // not at each call.
            settingS = SettingSave{};
        }
    }
    return *settingS;
}

const SettingSave& SoundManager::SettingS() {
    return Settings();
}

float SoundManager::MusicVolume() {
    return std::clamp(Settings().MusicVolume, 0.0f, 1.0f);
}

void SoundManager::SetMusicVolume(float value) {
    Settings().MusicVolume = std::clamp(value, 0.0f, 1.0f);
    if (musicAudioSource) musicAudioSource->SetVolume(Settings().MusicVolume);
}

float SoundManager::VolumeSound() {
    return std::clamp(Settings().SoundVolume, 0.0f, 1.0f);
}

void SoundManager::SetVolumeSound(float value) {
    Settings().SoundVolume = std::clamp(value, 0.0f, 1.0f);
    if (soundAudioSource) soundAudioSource->SetVolume(Settings().SoundVolume);
}

bool SoundManager::MusicEnabled() {
    return Settings().MusicEnabled;
}

void SoundManager::SetMusicEnabled(bool value) {
    // A repeated value must stop here, or setting "on" twice would fade out and restart music that
    // is already playing.
    if (Settings().MusicEnabled == value) return;
    // Stored before PlayMusic is called, because PlayMusic checks this switch and would otherwise
    // only set the clip.
    Settings().MusicEnabled = value;
    if (!value) {
        StopMusic(1.0f);
    } else {
        // The clip still on the source is the one to resume; with no source or no clip, PlayMusic
        // returns without effect.
        PlayMusic(musicAudioSource ? musicAudioSource->clip() : nullptr, 0.5f, true, 0.5f);
    }
}

bool SoundManager::SoundEnabled() {
    return Settings().SoundEnabled;
}

// The value is stored before the event goes out, so a listener that calls SoundEnabled() already
// gets the new state.
void SoundManager::SetSoundEnabled(bool value) {
    Settings().SoundEnabled = value;
    EventDispatcher::Dispatch(EventKey::SoundChange(value));
}

bool SoundManager::VibrateEnabled() {
    return Settings().VibrateEnabled;
}

void SoundManager::SetVibrateEnabled(bool value) {
    Settings().VibrateEnabled = value;
}

void SoundManager::PlayMusic(std::shared_ptr<engine::AudioClip> audioClip, float volumeScale, bool loop,
                             float fadeDuration) {
    if (!musicAudioSource || !audioClip) return;
    if (!MusicEnabled()) {
        // Leaves the clip on the source, where SetMusicEnabled(true) later picks it up.
        musicAudioSource->SetClip(std::move(audioClip));
        return;
    }
    if (fadeDuration > 0) {
        engine::AudioSource* source = musicAudioSource;
        // Two fades in a chain: the first one's completion swaps the clip at silence and starts
        // the second. With MusicVolume 0.8 and volumeScale 0.5, the volume goes from 0.8 to 0,
        // then up to 0.4 over 1 s. MusicVolume() is read again at the swap, so a change made
        // during the fade-out counts.
        Fade(source, MusicVolume(), 0.0f, fadeDuration, [this, source, audioClip, loop, volumeScale] {
            source->SetClip(audioClip);
            source->SetLoop(loop);
            source->Play();
            Fade(source, 0.0f, MusicVolume() * volumeScale, 1.0f);
        });
        return;
    }
    // Every caller fades; without a fade the clip is only set up, as the settings screen expects.
    musicAudioSource->SetClip(std::move(audioClip));
    musicAudioSource->SetLoop(loop);
    musicAudioSource->SetVolume(MusicVolume() * volumeScale);
}

void SoundManager::StopMusic(float fadeDuration, std::function<void()> onComplete) {
    if (musicAudioSource && fadeDuration > 0) {
        engine::AudioSource* source = musicAudioSource;
        // From where the volume is: music playing at half volume does not jump up before fading.
        Fade(source, source->volume(), 0.0f, fadeDuration, [source, onComplete = std::move(onComplete)] {
            // Reached only if the fade runs to its end. A PlayMusic with a fade issued meanwhile
            // replaces it, so the new music is not stopped by the old request, and onComplete is
            // dropped too.
            source->Stop();
            if (onComplete) onComplete();
        });
        return;
    }
    if (musicAudioSource) musicAudioSource->Stop();
    if (onComplete) onComplete();
}

void SoundManager::PlaySound(std::shared_ptr<engine::AudioClip> audioClip, float volumeScale) {
    if (!soundAudioSource || !audioClip || !SoundEnabled()) return;
    soundAudioSource->PlayOneShot(std::move(audioClip), volumeScale);
}

void SoundManager::PlaySoundButton() {
    PlaySound(audio_PressButton, 1.0f);
}

void SoundManager::PlaySoundGoldCollect() {
    PlaySound(audio_CollectGold, 1.0f);
}

void SoundManager::PlayDeadSound() {
    // With no clips there is no valid index to pick.
    if (deadSound.empty()) return;
    PlaySound(deadSound[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(deadSound.size())))]);
}

void SoundManager::Vibrate() {
    if (VibrateEnabled()) engine::Services::Vibrate();
}

void SoundManager::Fade(engine::AudioSource* source, float from, float to, float duration,
                        std::function<void()> onCompleted) {
    StopCoroutine(fadeCoroutine);
    fadeCoroutine = {};
    // Numbers the fades so that a finishing routine can tell whether it is still the latest. If
    // fade 7 ends after fade 8 has begun, 7 differs from 8 and the handle of fade 8 is left alone.
    const uint64_t serial = ++fadeSerial;
    // Without a duration the end volume is set and the completion runs inside this call, before
    // Fade returns.
    if (duration <= 0) {
        source->SetVolume(to);
        if (onCompleted) onCompleted();
        return;
    }
    fadeCoroutine = StartCoroutine(FadeRoutine(source, from, to, duration, std::move(onCompleted), serial));
}

engine::Coroutine SoundManager::FadeRoutine(engine::AudioSource* source, float from, float to, float duration,
                                            std::function<void()> onCompleted, uint64_t serial) {
    float elapsed = 0;
    while (elapsed < duration) {
        // Real time: a fade asked for from the pause popup (time scale 0) still runs.
        elapsed += engine::Time::unscaledDeltaTime();
        // Fading 0.8 to 0 over 0.5 s gives 0.4 at 0.25 s. The cap at 1 keeps a long last frame,
        // say 0.6 s elapsed, from pushing the volume below 0.
        source->SetVolume(from + (to - from) * std::min(elapsed / duration, 1.0f));
        co_await engine::NextFrame{};
    }
    source->SetVolume(to);
    // This routine is over: a fade started by the completion must not try to stop it.
    if (serial == fadeSerial) fadeCoroutine = {};
    if (onCompleted) onCompleted();
}

// Going through Settings() loads the stored record first if nothing has read it yet, so an early
// save does not replace it with defaults.
void SoundManager::SaveSetting() {
    engine::Prefs::SetString(SETTING_SAVE, Settings().ToJson());
    engine::Prefs::Save();
}

void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    // Also when an early lookup registered this object (its OnAwake is then skipped).
    if (HasInstance() && Instance() == this) {
        // Through the registry, not `this`: the query can never reach a destroyed manager.
        EnableAutoRecycle::SetSoundEnabledQuery([] { return !HasInstance() || Instance()->SoundEnabled(); });
        answersEffectQuery = true;
    }
}

// Only the manager that installed the query removes it; destroying a duplicate leaves the
// registered manager's query in place.
void SoundManager::OnDestroy() {
    if (answersEffectQuery) EnableAutoRecycle::SetSoundEnabledQuery(nullptr);
    answersEffectQuery = false;
    Singleton<SoundManager>::OnDestroy();
}

// A mobile system may end a paused application without a quit call, so the settings are written
// now.
void SoundManager::OnApplicationPause(bool paused) {
    if (paused) SaveSetting();
}

void SoundManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveSetting();
}

void SoundManager::OnApplicationQuit() {
    SaveSetting();
}

}  // namespace game

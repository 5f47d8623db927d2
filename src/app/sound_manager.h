#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/setting_save.h"
#include "framework/singleton.h"
#include "platform/core/coroutine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// Music, sound effects and vibration, and the owner of the player's settings (three switches and
// two volumes) stored under the preference "SETTING". The settings are read at first use and
// written when the application quits, loses focus or is paused.
class SoundManager final : public Singleton<SoundManager> {
  public:
    static constexpr const char* SETTING_SAVE = "SETTING";

    // Authored: the two sources (may be null) and the clips.
    engine::AudioSource* musicAudioSource = nullptr;
    engine::AudioSource* soundAudioSource = nullptr;
    std::shared_ptr<engine::AudioClip> audio_PressButton;
    std::shared_ptr<engine::AudioClip> audio_CollectGold;
    // One of these, picked at random, plays when an enemy dies.
    std::vector<std::shared_ptr<engine::AudioClip>> deadSound;

    const SettingSave& SettingS();
    // 0..1.
    float MusicVolume();
    void SetMusicVolume(float value);
    float VolumeSound();
    void SetVolumeSound(float value);
    bool MusicEnabled();
    // Turning music off fades it out over 1 s; on again restarts the current clip with fades.
    void SetMusicEnabled(bool value);
    bool SoundEnabled();
    // Dispatches SoundChange, also when the value does not change.
    void SetSoundEnabled(bool value);
    bool VibrateEnabled();
    void SetVibrateEnabled(bool value);

    // Switches the music to `audioClip` through a fade-out of `fadeDuration` seconds and a 1 s
    // fade-in to MusicVolume x volumeScale; while music is off only remembers the clip.
    void PlayMusic(std::shared_ptr<engine::AudioClip> audioClip = nullptr, float volumeScale = 0.5f,
                   bool loop = true, float fadeDuration = 0.5f);
    // Fades the music out from its current volume and stops it; onComplete runs at the end (at once
    // without a fade).
    void StopMusic(float fadeDuration = 1.0f, std::function<void()> onComplete = nullptr);
    // Plays a clip once over the other effects, while sound effects are on.
    void PlaySound(std::shared_ptr<engine::AudioClip> audioClip, float volumeScale = 1.0f);
    void PlaySoundButton();
    void PlaySoundGoldCollect();
    // One of deadSound, picked uniformly at random.
    void PlayDeadSound();
    // One short device vibration, while vibration is on.
    void Vibrate();

    // Writes the settings under "SETTING" and flushes the preference store to disk.
    void SaveSetting();

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

  protected:
    // Once this is the registered manager, pooled effects (EnableAutoRecycle) ask its effects switch.
    void Awake() override;
    void OnDestroy() override;

  private:
    SettingSave& Settings();
    // Fades a source's volume over `duration` seconds of real time; a running fade is stopped first
    // and its completion never runs.
    void Fade(engine::AudioSource* source, float from, float to, float duration = 1.0f,
              std::function<void()> onCompleted = nullptr);
    engine::Coroutine FadeRoutine(engine::AudioSource* source, float from, float to, float duration,
                                  std::function<void()> onCompleted, uint64_t serial);

    engine::CoroutineHandle fadeCoroutine;
    uint64_t fadeSerial = 0;
    std::optional<SettingSave> settingS;
    bool answersEffectQuery = false;  // this manager installed EnableAutoRecycle's query
};

}  // namespace game

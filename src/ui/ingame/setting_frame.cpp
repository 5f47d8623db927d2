#include "ui/ingame/setting_frame.h"

#include "app/pause_stack.h"
#include "app/scene_manager_load.h"
#include "app/sound_manager.h"
#include "level/in_game_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_scope.h"
#include "platform/ui/toggle.h"
#include "services/ads_manager.h"

namespace game {

void SettingFrame::Awake() {
    if (btn_Close) btn_Close->onClick.AddListener([this] { Hide(); });
    if (btn_Home) btn_Home->onClick.AddListener([this] { OnHome(); });
    if (btn_Replay) btn_Replay->onClick.AddListener([this] { OnReplay(); });
    if (auto* scope = GetComponent<engine::NavigationScope>())
        scope->onCancel.AddListener([this] { Hide(); });
    const auto sound = [] { return SoundManager::HasInstance() ? SoundManager::Instance() : nullptr; };
    if (toggleMusic)
        toggleMusic->onValueChanged.AddListener([sound](bool on) {
            if (SoundManager* s = sound()) s->SetMusicEnabled(on);
        });
    if (toggleSound)
        toggleSound->onValueChanged.AddListener([sound](bool on) {
            if (SoundManager* s = sound()) s->SetSoundEnabled(on);
        });
    if (toggleVibrate)
        toggleVibrate->onValueChanged.AddListener([sound](bool on) {
            if (SoundManager* s = sound()) s->SetVibrateEnabled(on);
        });
}

void SettingFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // Shown again while open (a second push): one request is enough.
    if (pauseTicket == 0) pauseTicket = PauseStack::Push(true);
    if (SoundManager::HasInstance()) {
        SoundManager* s = SoundManager::Instance();
        if (toggleMusic) toggleMusic->SetIsOnWithoutNotify(s->MusicEnabled());
        if (toggleSound) toggleSound->SetIsOnWithoutNotify(s->SoundEnabled());
        if (toggleVibrate) toggleVibrate->SetIsOnWithoutNotify(s->VibrateEnabled());
    }
}

void SettingFrame::Hide(std::function<void()> onCompleted, bool instant) {
    FrameBase::Hide(std::move(onCompleted), instant);
    ReleasePause();
}

void SettingFrame::OnDisable() {
    // A scene change takes the popup with it: the pause must not outlive it.
    ReleasePause();
}

void SettingFrame::ReleasePause() {
    PauseStack::Release(pauseTicket);
    pauseTicket = 0;
}

void SettingFrame::OnHome() {
    Hide();
    if (AdsManager::HasInstance()) AdsManager::Instance()->ShowInterstitial("GoHome");
    if (SceneManagerLoad::HasInstance())
        SceneManagerLoad::Instance()->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
}

void SettingFrame::OnReplay() {
    Hide();
    if (InGameManager::HasInstance()) InGameManager::Instance()->SetupNewGame();
}

}  // namespace game

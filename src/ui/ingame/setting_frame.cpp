/*
 * Runs the settings popup, which holds a pause request while it is shown. Showing it copies the
 * sound manager's three switches into the toggles, and later changes of the toggles go back to the
 * manager. Shake and flash step through their levels by button. Home and replay both hide the
 * popup before they act, so its pause is gone by then.
 */
#include "ui/ingame/setting_frame.h"

#include "app/frame_manager.h"
#include "app/pause_stack.h"
#include "app/scene_manager_load.h"
#include "app/sound_manager.h"
#include "level/in_game_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_scope.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/ads_manager.h"
#include "ui/desktop/comfort_options.h"

namespace game {

namespace {

const char* LevelCaption(ComfortOptions::Level level) {
    switch (level) {
        case ComfortOptions::Level::On:
            return "ON";
        case ComfortOptions::Level::Reduced:
            return "REDUCED";
        case ComfortOptions::Level::Off:
            return "OFF";
    }
    // Reached only by a value outside the three cases above.
    return "ON";
}

}  // namespace

void SettingFrame::Awake() {
    if (btn_Close) btn_Close->onClick.AddListener([this] { Hide(); });
    if (btn_Home) btn_Home->onClick.AddListener([this] { OnHome(); });
    if (btn_Replay) btn_Replay->onClick.AddListener([this] { OnReplay(); });
    if (btn_Shake) btn_Shake->onClick.AddListener([this] { OnShake(); });
    if (btn_Flash) btn_Flash->onClick.AddListener([this] { OnFlash(); });
    if (btn_Controls) btn_Controls->onClick.AddListener([this] { OpenFrame(kControlsFrame); });
    if (btn_TouchLayout) btn_TouchLayout->onClick.AddListener([this] { OpenFrame(kTouchLayoutFrame); });
    if (auto* scope = GetComponent<engine::NavigationScope>())
        scope->onCancel.AddListener([this] { Hide(); });
    // Looked up at each change instead of being kept, so a toggle does nothing while no sound
    // manager exists.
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
        // Set without notifying, or the listeners added in Awake would send the values just read
        // straight back to the manager.
        if (toggleMusic) toggleMusic->SetIsOnWithoutNotify(s->MusicEnabled());
        if (toggleSound) toggleSound->SetIsOnWithoutNotify(s->SoundEnabled());
        if (toggleVibrate) toggleVibrate->SetIsOnWithoutNotify(s->VibrateEnabled());
    }
    ShowComfort();
}

// Reads the levels back from ComfortOptions, so the captions follow the options and not a copy
// held here.
void SettingFrame::ShowComfort() {
    if (txt_Shake) txt_Shake->text = LevelCaption(ComfortOptions::Shake());
    if (txt_Flash) txt_Flash->text = LevelCaption(ComfortOptions::Flash());
}

void SettingFrame::OnShake() {
    // Each press moves on by one level, as chosen by Next, and the caption is then refreshed.
    ComfortOptions::SetShake(ComfortOptions::Next(ComfortOptions::Shake()));
    ShowComfort();
}

void SettingFrame::OnFlash() {
    ComfortOptions::SetFlash(ComfortOptions::Next(ComfortOptions::Flash()));
    ShowComfort();
}

void SettingFrame::OpenFrame(const char* name) {
    // The popup stays open (and paused) beneath; closing the frame comes back to it.
    if (uiManager) uiManager->PushByName(name);
}

void SettingFrame::Hide(std::function<void()> onCompleted, bool instant) {
    FrameBase::Hide(std::move(onCompleted), instant);
    // The request is released at once, without waiting for onCompleted.
    ReleasePause();
}

void SettingFrame::OnDisable() {
    // A scene change takes the popup with it: the pause must not outlive it.
    ReleasePause();
}

void SettingFrame::ReleasePause() {
    PauseStack::Release(pauseTicket);
    // Hide and OnDisable can both come here for one showing. Clearing the ticket keeps the same
    // request from being released twice and lets the next OnShow push a new one.
    pauseTicket = 0;
}

void SettingFrame::OnHome() {
    // Hiding first releases the pause, so it is not carried through the advert and the scene load.
    Hide();
    if (AdsManager::HasInstance()) AdsManager::Instance()->ShowInterstitial("GoHome");
    if (SceneManagerLoad::HasInstance())
        SceneManagerLoad::Instance()->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
}

void SettingFrame::OnReplay() {
    // The pause is released before the level is set up again.
    Hide();
    if (InGameManager::HasInstance()) InGameManager::Instance()->SetupNewGame();
}

}  // namespace game

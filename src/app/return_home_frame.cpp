/*
 * Starts the in-game music when shown and turns a click on the home button into a load of the home
 * scene.
 */
#include "app/return_home_frame.h"

#include "app/scene_manager_load.h"
#include "app/sound_manager.h"
#include "platform/ui/button.h"

namespace game {

void ReturnHomeFrame::Awake() {
    if (btn_Home) btn_Home->onClick.AddListener([this] { OnHome(); });
}

void ReturnHomeFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    // The base call activates the frame and takes over onCompleted, which is moved from and must
    // not be used afterwards.
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (musicInGame && SoundManager::HasInstance())
        SoundManager::Instance()->PlayMusic(musicInGame, 0.5f, true, 0.5f);
}

void ReturnHomeFrame::OnHome() {
    if (SceneManagerLoad* loader = SceneManagerLoad::Instance())
        loader->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
}

}  // namespace game

/*
 * Shows the level caption, starts the menu music and turns a click on play into a load of the game
 * scene. Each widget and manager is optional, and a missing one just skips its step.
 */
#include "app/level_start_frame.h"

#include <fmt/format.h>

#include "app/game_manager.h"
#include "app/scene_manager_load.h"
#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

void LevelStartFrame::Awake() {
    if (btn_Play) btn_Play->onClick.AddListener([this] { OnPlay(); });
}

void LevelStartFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    // The saved level is copied into the game manager at each show, so the caption follows
    // progress made since the last one.
    if (gm && DataManager::HasInstance()) gm->SetCurLevel(DataManager::Instance()->GetPlayerData().LevelMap);
    const int level = gm ? gm->CurLevel() : 0;
    // Level index 0 reads "LEVEL 1", which is also the caption when there is no game manager.
    if (txt_Level) txt_Level->text = fmt::format(fmt::runtime(LEVEL_FORMAT), level + 1);
    if (musicMenu && SoundManager::HasInstance())
        SoundManager::Instance()->PlayMusic(musicMenu, 0.5f, true, 0.5f);
}

void LevelStartFrame::OnPlay() {
    if (SceneManagerLoad* loader = SceneManagerLoad::Instance())
        loader->LoadSceneAsyn(SceneManagerLoad::SCENE_GAME);
}

}  // namespace game

/*
 * Shows one level as passed, current or locked by comparing its index with the player's progress,
 * and starts it when pressed. Show can be called again and again as pages turn, and stores the
 * level that Select later acts on. Select compares with the progress afresh instead of trusting
 * what was drawn.
 */
#include "ui/meta/level_select_view.h"

#include <string>

#include "app/frame_manager.h"
#include "app/game_manager.h"
#include "app/scene_manager_load.h"
#include "app/text_notify.h"
#include "data/data_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/meta/show_only.h"

namespace game {

namespace {
int LevelMap() {
    return DataManager::HasInstance() ? DataManager::Instance()->GetPlayerData().LevelMap : 0;
}
}  // namespace

void LevelSelectView::Awake() {
    if (btn_Select) btn_Select->onClick.AddListener([this] { Select(); });
}

void LevelSelectView::Show(int level) {
    curLevel = level;
    levelMapPref = DataManager::HasInstance() ? DataManager::Instance()->GetlevelMapByLevel(level) : nullptr;
    if (!levelMapPref) {
        // Hides the whole button; since the page still calls Show on hidden views, the activation
        // below brings it back for a level that has a map.
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (txt_Level) txt_Level->text = std::to_string(curLevel + 1);
    // A map with exactly one counted enemy is marked as a boss level.
    if (iconBoss) iconBoss->SetActive(numberEnemy && numberEnemy(*levelMapPref) == 1);
    const int levelMap = LevelMap();
    // With progress at 5, level 3 gives 0 (passed), level 5 gives 1 (current) and level 7 gives
    // -1, which matches no picture.
    ShowOnly(objStatus, curLevel == levelMap ? 1 : curLevel < levelMap ? 0 : -1);
    if (iconLock) iconLock->SetActive(curLevel > levelMap);
}

void LevelSelectView::Select() {
    const int levelMap = LevelMap();
    // A locked button can still be pressed, so the refusal with its message happens here.
    if (curLevel > levelMap) {
        if (TextNotify::HasInstance()) TextNotify::Instance()->Show("Please pass the previous levels !!");
        return;
    }
    // The connection is required only for the current level; passed levels can be replayed
    // offline.
    if (curLevel == levelMap && isReachable && !isReachable()) {
        if (FrameManager::HasInstance()) FrameManager::Instance()->PushByName("ConectFrame");
        return;
    }
    // Set before the scene load is requested, so that the game starts on the chosen level.
    if (GameManager::HasInstance()) GameManager::Instance()->SetCurLevel(curLevel);
    if (SceneManagerLoad::HasInstance())
        SceneManagerLoad::Instance()->LoadSceneAsyn(SceneManagerLoad::SCENE_GAME);
}

}  // namespace game

/*
 * Wires the menu buttons once in Awake and refreshes the level label, music, daily reward and
 * banner each time the frame is shown. All navigation to other frames goes through Open, by frame
 * name. Play takes another path: it checks the connection, hands the level to GameManager and then
 * loads the game scene. Progress is read from the player record at the moment of use, so nothing
 * here needs updating when it changes.
 */
#include "ui/meta/home_frame.h"

#include <fmt/format.h>

#include "app/frame_manager.h"
#include "app/game_manager.h"
#include "app/scene_manager_load.h"
#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"

namespace game {

namespace {
// 0-based, and 0 without a data manager, so the menu then offers the first level.
int LevelMap() {
    return DataManager::HasInstance() ? DataManager::Instance()->GetPlayerData().LevelMap : 0;
}

// Whether today's daily reward waits to be claimed.
bool DailyClaimable() {
    if (!DataManager::HasInstance()) return false;
    const DailySave& daily = DataManager::Instance()->GetPlayerData().DailySave;
    const int today = daily.GetCurIndex();
    // A negative index means no day to claim and is ruled out before CheckReceived is asked about
    // it.
    return today >= 0 && !daily.CheckReceived(today);
}
}  // namespace

void HomeFrame::Awake() {
    // Each button is optional: a null one is skipped, so a scene may leave any of them out.
    const auto wire = [](engine::Button* button, std::function<void()> action) {
        if (button) button->onClick.AddListener(std::move(action));
    };
    wire(btn_Play, [this] { StartGame(); });
    wire(btn_Spin, [this] { Open("SpinFrame"); });
    wire(btn_Skin, [this] { Open("SkinFrame"); });
    wire(btn_Daily, [this] { Open("DailyFrame"); });
    wire(btn_Levels, [this] { Open("LevelSelectFrame"); });
    wire(btn_Shop, [this] { Open("ShopFrame"); });
    wire(btn_Gifts, [this] { Open("GiftsFrame"); });
    wire(btn_LinkGame, [this] {
        // Needs both the opener and an address; with either missing the press does nothing.
        if (openUrl && !storeUrl.empty()) openUrl(storeUrl);
    });
}

void HomeFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // The stored level is 0-based and the label 1-based: a LevelMap of 4 reads "LEVEL 5".
    if (txt_Level) txt_Level->text = fmt::format(fmt::runtime(LEVEL_FORMAT), LevelMap() + 1);
    if (musicMenu && SoundManager::HasInstance())
        SoundManager::Instance()->PlayMusic(musicMenu, 0.5f, true, 0.5f);
    // Runs after the base OnShow, so the daily frame is pushed once this frame is already being
    // shown.
    ShowDailyReward();
    if (AdsManager::HasInstance()) AdsManager::Instance()->ShowBanner(true);
}

void HomeFrame::ShowDailyReward() {
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    // Once a run, and only with a reward to claim: a calendar with nothing to take is only in the
    // way (its button still opens it).
    if (!gm || gm->ShowDaily || !DailyClaimable()) return;
    // Set before the push, so a later OnShow of the home frame finds it and does not open the
    // calendar again. It is kept in GameManager, not in this frame, so another HomeFrame sees it
    // too.
    gm->ShowDaily = true;
    Open("DailyFrame");
}

void HomeFrame::StartGame() {
    // Without a connection the popup replaces the start altogether: neither the current level nor
    // the scene is touched.
    if (isReachable && !isReachable()) {
        Open("ConectFrame");
        return;
    }
    // The level has to be set before the load is requested, so that the game scene starts with the
    // right one.
    if (GameManager::HasInstance()) GameManager::Instance()->SetCurLevel(LevelMap());
    if (SceneManagerLoad::HasInstance())
        SceneManagerLoad::Instance()->LoadSceneAsyn(SceneManagerLoad::SCENE_GAME);
}

void HomeFrame::Open(const char* frameName) {
    FrameManager* manager = uiManager;
    // The frame's own manager comes first; the shared instance is only a fallback for a frame that
    // was given none.
    if (!manager && FrameManager::HasInstance()) manager = FrameManager::Instance();
    if (!manager || !manager->PushByName(frameName))
        engine::Log::Debug(fmt::format("[Home] No frame {} to open", frameName));
}

}  // namespace game

#include "ui/meta/level_select_frame.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/meta/level_select_view.h"

namespace game {

void LevelSelectFrame::Awake() {
    if (!levelView.empty()) amountLevelView = static_cast<int>(levelView.size());
    if (btn_Right) btn_Right->onClick.AddListener([this] { NextPage(); });
    if (btn_Left) btn_Left->onClick.AddListener([this] { PreviousPage(); });
}

void LevelSelectFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    const int levelMap = DataManager::HasInstance() ? DataManager::Instance()->GetPlayerData().LevelMap : 0;
    if (txt_Detail)
        txt_Detail->text =
            fmt::format(fmt::runtime(DETAIL_FORMAT), levelMap + 1, DataManager::LevelMapMax() + 1);
    levelStart = amountLevelView > 0 ? levelMap / amountLevelView * amountLevelView : 0;
    RenderPage();
}

void LevelSelectFrame::RenderPage() {
    for (int i = 0; i < amountLevelView && i < static_cast<int>(levelView.size()); ++i)
        if (levelView[i]) levelView[i]->Show(levelStart + i);
}

void LevelSelectFrame::NextPage() {
    if (DataManager::LevelMapMax() >= levelStart + amountLevelView) levelStart += amountLevelView;
    RenderPage();
}

void LevelSelectFrame::PreviousPage() {
    if (levelStart - amountLevelView >= 0) levelStart -= amountLevelView;
    RenderPage();
}

}  // namespace game

/*
 * Maps a window of consecutive levels onto a fixed set of buttons. The pager owns the page;
 * levelStart mirrors its first index, and RenderPage gives button i the level levelStart + i. Page
 * changes reach RenderPage through the listener set in Awake, whereas OnShow moves the pager
 * silently and draws by itself.
 */
#include "ui/meta/level_select_frame.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/pager.h"
#include "platform/ui/text.h"
#include "ui/meta/level_select_view.h"

namespace game {

void LevelSelectFrame::Awake() {
    // An empty list keeps the default size, so the pager is not given a page size of 0.
    if (!levelView.empty()) amountLevelView = static_cast<int>(levelView.size());
    if (!pager) pager = gameObject()->AddComponent<engine::Pager>();
    pager->SetPageSize(amountLevelView);
    // LevelMapMax is the highest 0-based level, so the count is one more.
    pager->SetItemCount(DataManager::LevelMapMax() + 1);
    pager->SetButtons(btn_Left, btn_Right);
    pager->onPageChanged.AddListener([this](int) {
        // levelStart has to be updated before drawing, or the buttons would show the page just
        // left.
        levelStart = pager->FirstIndex();
        RenderPage();
    });
}

void LevelSelectFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    const int levelMap = DataManager::HasInstance() ? DataManager::Instance()->GetPlayerData().LevelMap : 0;
    if (txt_Detail)
        txt_Detail->text =
            fmt::format(fmt::runtime(DETAIL_FORMAT), levelMap + 1, DataManager::LevelMapMax() + 1);
    // The page that holds the next level.
    if (pager) {
        // Moved without notifying, so the listener does not draw the page as well as the call
        // below. With 10 buttons a page and levelMap 23, the page starts at level 20.
        pager->SetPageWithoutNotify(pager->PageOf(levelMap));
        levelStart = pager->FirstIndex();
    }
    RenderPage();
}

void LevelSelectFrame::RenderPage() {
    // Both bounds matter: amountLevelView keeps its default when no views are authored. On a short
    // last page the indices run past the final level, and LevelSelectView::Show hides the buttons
    // that have no map.
    for (int i = 0; i < amountLevelView && i < static_cast<int>(levelView.size()); ++i)
        if (levelView[i]) levelView[i]->Show(levelStart + i);
}

// Either way the page is drawn again, moved or not (a change draws it through the pager).
void LevelSelectFrame::NextPage() {
    if (!pager || !pager->NextPage()) RenderPage();
}

void LevelSelectFrame::PreviousPage() {
    if (!pager || !pager->PreviousPage()) RenderPage();
}

}  // namespace game

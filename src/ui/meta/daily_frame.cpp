/*
 * Fills the cells from the reward list on every show, then picks the hint from the states they end
 * up in. Awake gives each cell its index and a way back to this frame, which a paid claim uses to
 * refresh the hint. Hiding, disabling, pausing and quitting all pass through FinishClaims.
 */
#include "ui/meta/daily_frame.h"

#include <algorithm>
#include <utility>

#include "data/data_manager.h"
#include "platform/ui/text.h"
#include "ui/meta/daily_view.h"

namespace game {

void DailyFrame::Awake() {
    for (size_t i = 0; i < lstDailyView.size(); ++i)
        if (lstDailyView[i]) lstDailyView[i]->Init(this, static_cast<int32_t>(i));
}

void DailyFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // With 7 cells and 5 rewards, cells 0 to 4 are shown and cells 5 and 6 are hidden.
    const size_t shown = std::min(lstDailyView.size(), lstReward.size());
    for (size_t i = 0; i < lstDailyView.size(); ++i) {
        DailyView* view = lstDailyView[i];
        if (!view) continue;
        // A cell without a reward would pay nothing: it stays out of sight.
        view->gameObject()->SetActive(i < shown);
        if (i < shown) view->Show(lstReward[i]);
    }
    // Must follow the loop, since the hint reads the status each cell has just worked out.
    ShowHint();
}

void DailyFrame::ShowHint() {
    if (!txt_Hint) return;
    bool claimable = false;
    for (const DailyView* view : lstDailyView)
        if (view && view->CurrentStatus() == DailyView::Status::ACTIVE) claimable = true;
    txt_Hint->text = claimable ? "CLAIM TODAY'S REWARD!" : "COME BACK TOMORROW!";
}

void DailyFrame::Hide(std::function<void()> onCompleted, bool instant) {
    FinishClaims();
    FrameBase::Hide(std::move(onCompleted), instant);
}

void DailyFrame::OnDisable() {
    FinishClaims();
}

void DailyFrame::OnApplicationPause(bool paused) {
    if (paused) FinishClaims();
}

void DailyFrame::OnApplicationQuit() {
    FinishClaims();
}

void DailyFrame::FinishClaims() {
    for (DailyView* view : lstDailyView)
        if (view) view->FinishClaim();
}

}  // namespace game

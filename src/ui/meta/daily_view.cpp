/*
 * Works out a cell's status from the player's record, shows it and runs the claim. Claim starts a
 * flight whose callback pays the reward, marks the day and then updates the cell. Until that
 * callback has run, claiming blocks a second claim, while flight keeps the id that FinishClaim
 * needs to end the flight early.
 */
#include "ui/meta/daily_view.h"

#include "data/data_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/weak_ref.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "ui/meta/collection_controller.h"
#include "ui/meta/daily_frame.h"
#include "ui/meta/item_stack_view.h"

namespace game {

namespace {

PlayerData* Record() {
    return DataManager::HasInstance() ? &DataManager::Instance()->GetPlayerData() : nullptr;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void DailyView::Awake() {
    if (btn_Buy) btn_Buy->onClick.AddListener([this] { Claim(); });
}

void DailyView::Init(DailyFrame* frame, int32_t index) {
    dailyFrame = frame;
    Index = index;
}

void DailyView::Show(const ItemStack& itemStack) {
    reward = itemStack;
    if (itemStackV) itemStackV->Show(reward);
    Show(GetStatus());
}

DailyView::Status DailyView::GetStatus() const {
    const PlayerData* record = Record();
    if (!record) return Status::NOACTIVE;
    // Tested before the current index, so a day already received is not claimable even while the
    // index still points at it.
    if (record->DailySave.CheckReceived(Index)) return Status::RECEIVED;
    if (Index == record->DailySave.GetCurIndex()) return Status::ACTIVE;
    return Status::NOACTIVE;
}

void DailyView::Show(Status value) {
    status = value;
    SetShown(imgActive, status == Status::ACTIVE || status == Status::RECEIVED);
    SetShown(tickV, status == Status::RECEIVED);
    SetShown(imgLock, status == Status::NOACTIVE);
    if (btn_Buy) btn_Buy->SetInteractable(status == Status::ACTIVE);
}

void DailyView::Claim() {
    // A flight under way is this claim already: keys and the pad reach the button under the
    // flight's overlay.
    if (status != Status::ACTIVE || IsClaiming()) return;
    engine::Vec2 from{0, 0};
    if (btn_Buy) {
        const engine::Vec3 p = btn_Buy->transform()->position();
        from = {p.x, p.y};
    }
    engine::WeakRef<DailyView> self(this);
    // Reward and index are copied because the callback may run after this view is gone or after a
    // later Show has replaced its reward.
    const ItemStack paid = reward;
    const int32_t index = Index;
    // The reward and the day's claim are written together, once, whenever the flight ends.
    claiming = true;
    // The callback may run inside this call, before the returned id is stored; claiming is then
    // already false when it is checked below.
    flight = CollectionController::Collect(paid, from, [self, paid, index] {
        // The payment needs only the record, so it goes through even when the view no longer
        // exists.
        if (PlayerData* record = Record()) {
            record->AddItem(paid);
            record->DailySave.AddIndexDay(index);
        }
        if (DailyView* view = self.Get()) {
            view->flight = 0;
            view->claiming = false;
            view->Show(Status::RECEIVED);
            if (view->dailyFrame) view->dailyFrame->ShowHint();
        }
    });
    if (!claiming) flight = 0;  // paid at once
}

void DailyView::FinishClaim() {
    // Completing runs the claim's callback, which sets flight to 0, so a second call does nothing.
    if (flight && CollectionController::HasInstance()) CollectionController::Instance()->Complete(flight);
}

}  // namespace game

/*
 * Runs the reward wheel. A free turn, an advert or a ticket leads to Spin, which draws the segment
 * and prepares its payment before the wheel moves; OnTurned flashes the light, OnFlashed sends the
 * reward flying, and the end of the flight pays. The status steps through TURNING, FLASHING and
 * FLYING back to IDLE. One tween handle serves the idle turn, the spin and the flash, so one stage
 * takes over from the other. Hiding, disabling, pausing or quitting goes through PayUnfinished,
 * which settles a reward still on its way.
 */
#include "ui/meta/spin_frame.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "app/text_notify.h"
#include "data/data_manager.h"
#include "data/extentions.h"
#include "data/item_id.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/weak_ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_scope.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"
#include "services/game_event.h"
#include "ui/meta/collection_controller.h"
#include "ui/meta/item_stack_view.h"
#include "ui/meta/spin_arrow.h"

namespace game {

namespace {

PlayerData* Record() {
    return DataManager::HasInstance() ? &DataManager::Instance()->GetPlayerData() : nullptr;
}

void Notify(const std::string& text) {
    if (TextNotify::HasInstance() || engine::FindObjectOfType<TextNotify>())
        TextNotify::Instance()->Show(text);
}

void SetShown(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

std::function<void()> SpinFrame::Payment(const ItemStack& stack) {
    // Copies of the returned function share this flag through the pointer, so whichever runs first
    // pays and the others do nothing. The stack is captured by value, so the payment needs no
    // frame.
    auto pending = std::make_shared<bool>(true);
    return [pending, stack] {
        if (!*pending) return;
        *pending = false;
        if (PlayerData* record = Record()) record->AddItem(stack);
    };
}

void SpinFrame::Awake() {
    if (btn_FreeSpin) btn_FreeSpin->onClick.AddListener([this] { FreeSpin(); });
    if (btn_AdsSpin) btn_AdsSpin->onClick.AddListener([this] { AdsSpin(); });
    if (btn_SpinItem) btn_SpinItem->onClick.AddListener([this] { ItemSpin(); });
    if (arrow) {
        // The arrow gets copies of the list and the angle, so changes made to the frame's own
        // after Awake do not reach it.
        arrow->wheel = wheel;
        arrow->lstView = lstView;
        arrow->segmentAngle = segmentAngle;
    }
}

void SpinFrame::OnEnable() {
    EventDispatcher::AddListener(this, &SpinFrame::HalderSpinChange);
    EventDispatcher::AddListener(this, &SpinFrame::HalderIteamChange);
}

void SpinFrame::OnDisable() {
    EventDispatcher::RemoveListener(this, &SpinFrame::HalderSpinChange);
    EventDispatcher::RemoveListener(this, &SpinFrame::HalderIteamChange);
    // Deactivated without Hide: the scene is going.
    PayUnfinished();
}

void SpinFrame::OnApplicationPause(bool paused) {
    // A paused app may be ended without another call, so the reward goes into the record now.
    if (paused) PayUnfinished();
}

void SpinFrame::OnApplicationQuit() {
    PayUnfinished();
}

void SpinFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // Stops at the shorter list, the same length from which Spin draws.
    for (size_t i = 0; i < lstView.size() && i < lstReward.size(); ++i)
        if (lstView[i]) lstView[i]->Show(lstReward[i]);
    StartIdleTurn();
    status = SpinStatus::IDLE;
    if (lightCell) lightCell->gameObject()->SetActive(false);
    ButtonSetup();
}

void SpinFrame::Hide(std::function<void()> onCompleted, bool instant) {
    // Settled before the base class hides the frame; the Kill at the end also stops the idle turn,
    // which PayUnfinished leaves running when IsWheel() is false.
    PayUnfinished();
    FrameBase::Hide(std::move(onCompleted), instant);
    tween.Kill();
}

void SpinFrame::Update() {
    // The wait is read from the clock, so it stays true across pauses, sleeps and restarts.
    if (canGetFree) return;
    const PlayerData* record = Record();
    if (!record) return;
    // Rounded up, so 0.2 seconds left still shows 1, and 0 is reached when the time is really
    // over.
    const double left = std::ceil(record->SpinSave.TimeGetReward() - engine::Clock::Now());
    if (left <= 0) {
        ButtonSetup();
        return;
    }
    // The cap keeps the value inside the range of int; the test below then skips the text while
    // the second is unchanged.
    const int seconds = static_cast<int>(std::min(left, 1e9));
    if (seconds == shownSeconds || !countDown) return;
    shownSeconds = seconds;
    countDown->text = Extentions::GetHoursBySeconds(seconds);
}

void SpinFrame::LateUpdate() {
    // Segment contents orbit with the wheel but stay upright, so their counts read at a glance.
    if (!wheel) return;
    const float z = wheel->localEulerAngles().z;
    for (ItemStackView* view : lstView)
        if (view) view->transform()->SetLocalEulerAngles({0, 0, -z});
}

void SpinFrame::StartIdleTurn() {
    tween.Kill();
    if (!wheel) return;
    tween = engine::TweenLocalEuler(wheel, {0, 0, -360}, idleTurnDuration)
                .SetRelative()
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1)
                .SetTarget(this);
}

void SpinFrame::ButtonSetup() {
    PlayerData* record = Record();
    canGetFree = record && record->SpinSave.CanGetFree();
    for (size_t i = 0; i < obj_FreeSpin.size(); ++i)
        if (obj_FreeSpin[i]) obj_FreeSpin[i]->SetActive(i == (canGetFree ? 0u : 1u));
    engine::Button* focus = btn_FreeSpin;
    // No countdown value equals -1, so the Update call below writes the text even if the second
    // has not changed.
    shownSeconds = -1;
    if (!canGetFree) {
        Update();
        // Without a record the count is 0, which leads to the advert button; the two buttons are
        // not shown together.
        const int32_t tickets = record ? record->GetItemSaveByItemId(ItemID::LUCKYWEEL).Amount() : 0;
        SetShown(btn_AdsSpin, tickets <= 0);
        SetShown(btn_SpinItem, tickets > 0);
        if (txt_Tickets) txt_Tickets->text = "x" + std::to_string(tickets);
        focus = tickets > 0 ? btn_SpinItem : btn_AdsSpin;
    }
    if (scope && focus) scope->firstSelected = focus;
}

bool SpinFrame::RefuseWhileSpinning() const {
    if (!IsWheel()) return false;
    Notify("The wheel is spinning !");
    return true;
}

void SpinFrame::FreeSpin() {
    if (RefuseWhileSpinning()) return;
    PlayerData* record = Record();
    // The panel may still be up a moment after the clock was used elsewhere.
    if (!record || !record->SpinSave.CanGetFree()) {
        ButtonSetup();
        return;
    }
    // The clock is restarted before ButtonSetup reads it, so the free panel goes away as the wheel
    // starts.
    record->SpinSave.SetTimeStart();
    ButtonSetup();
    Spin();
    EventDispatcher::Dispatch(EventKey::SpinChange(false));
}

void SpinFrame::AdsSpin() {
    if (RefuseWhileSpinning()) return;
    if (!AdsManager::HasInstance()) {
        Notify("Ad is not available");
        return;
    }
    engine::WeakRef<SpinFrame> self(this);
    // Copied because the callback may run when the frame is gone and must still draw a reward.
    const std::vector<ItemStack> rewards = lstReward;
    AdsManager::Instance()->ShowRewarded(
        [self, rewards](bool earned) {
            SpinFrame* frame = self.Get();
            if (!earned) {
                Notify("Ad is not available");
                return;
            }
            if (frame && frame->gameObject()->activeInHierarchy() && !frame->IsWheel()) {
                frame->ButtonSetup();
                frame->Spin();
            } else if (!rewards.empty()) {
                // The wheel went while the advert played: the spin it earned is still owed.
                const int k = engine::Random::Range(0, static_cast<int>(rewards.size()));
                Payment(rewards[static_cast<size_t>(k)])();
            }
        },
        GameEvent::Create("rewarded_video").Add("placement", "spin"), "SpinFrame");
}

void SpinFrame::ItemSpin() {
    if (RefuseWhileSpinning()) return;
    PlayerData* record = Record();
    if (!record || !record->RemoveItem(ItemStack(ItemID::LUCKYWEEL, 1))) return;
    ButtonSetup();
    Spin();
}

void SpinFrame::TargetCell() {
    if (!wheel) return;
    // The angle as the engine would report it, 0 to 360, so that it never grows spin after spin.
    float a = std::fmod(wheel->localEulerAngles().z, 360.0f);
    if (a < 0) a += 360.0f;
    // Steps back to a multiple of segmentAngle: at 45 degrees 100 becomes 90, and -30 becomes 330
    // and then 315.
    if (a > 0) a -= std::fmod(a, segmentAngle);
    wheel->SetLocalEulerAngles({0, 0, a});
}

void SpinFrame::Spin() {
    const int count = static_cast<int>(std::min(lstView.size(), lstReward.size()));
    if (count <= 0 || !wheel) {
        engine::Log::Warning("[SpinFrame] The wheel has no segment to pay");
        return;
    }
    // A flight still under way from the last spin lands now.
    if (flight && CollectionController::HasInstance()) CollectionController::Instance()->Complete(flight);
    flight = 0;
    status = SpinStatus::TURNING;
    // The idle turn has to stop before TargetCell, or it would go on moving the wheel away from
    // the angle set there.
    tween.Kill();
    TargetCell();
    // The result is fixed here and the animation leads to it, so an interrupted spin can be paid
    // from payment without finishing the turn.
    chosen = engine::Random::Range(0, count);
    payment = Payment(lstReward[static_cast<size_t>(chosen)]);
    if (arrow) arrow->ticking = true;
    // Segment i lies i * segmentAngle from the top, so turning by minus that brings it there. For
    // chosen 3, 8 segments of 45 degrees and 5 full turns: -135 - 1800 = -1935, which SegmentUnder
    // reads as 43 steps, and 43 % 8 = 3.
    const float end = -segmentAngle * static_cast<float>(chosen) - 360.0f * fullTurns;
    tween = engine::TweenLocalEuler(wheel, {0, 0, end}, spinDuration).SetTarget(this).OnComplete([this] {
        OnTurned();
    });
    if (spinCurve.keys().empty()) {
        tween.SetEase(engine::Ease::OutQuart);
    } else {
        tween.SetEase(spinCurve);
    }
}

void SpinFrame::OnTurned() {
    status = SpinStatus::FLASHING;
    if (arrow) arrow->ticking = false;
    // Without a light there is no flash to wait for, so the next stage is called directly.
    if (!lightCell) {
        OnFlashed();
        return;
    }
    lightCell->gameObject()->SetActive(true);
    lightCell->color = engine::Color::White();
    engine::Image* light = lightCell;
    const engine::Color green = engine::Color::FromRGBA8(0x38, 0xb7, 0x64);
    tween = engine::Tween::Value<engine::Color>(engine::Color::White(), green, flashDuration,
                                                [light](engine::Color c) { light->color = c; })
                .SetEase(engine::Ease::Flash)
                .SetLoops(flashLoops)
                .SetTarget(this)
                .OnComplete([this] { OnFlashed(); });
}

void SpinFrame::OnFlashed() {
    status = SpinStatus::FLYING;
    if (lightCell) lightCell->gameObject()->SetActive(false);
    // The segment under the pointer at the wheel's final angle: the one the spin chose.
    const int count = static_cast<int>(std::min(lstView.size(), lstReward.size()));
    const int under = SpinArrow::SegmentUnder(wheel->localEulerAngles().z, count, segmentAngle);
    if (under != chosen) {
        engine::Log::Warning("[SpinFrame] The wheel stopped off its chosen segment");
        // The earlier payment is replaced without having run, so the segment seen under the
        // pointer is the one paid.
        payment = Payment(lstReward[static_cast<size_t>(under)]);
        chosen = under;
    }
    engine::Vec2 from{0, 0};
    if (ItemStackView* view = lstView[static_cast<size_t>(under)]) {
        const engine::Vec3 p = view->transform()->position();
        from = {p.x, p.y};
    }
    // The payment now belongs to the flight's callback; with the member empty, PayUnfinished
    // cannot pay it from there and completes the flight instead.
    std::function<void()> pay = std::move(payment);
    payment = nullptr;
    engine::WeakRef<SpinFrame> self(this);
    flight = CollectionController::Collect(lstReward[static_cast<size_t>(under)], from, [self, pay] {
        // Paid before the frame is looked up, so the reward arrives even when the frame no longer
        // exists.
        pay();
        if (SpinFrame* frame = self.Get()) {
            frame->flight = 0;
            if (frame->status == SpinStatus::FLYING) frame->status = SpinStatus::IDLE;
        }
    });
    // No flight id means nothing to wait for, so the status returns to IDLE here.
    if (status == SpinStatus::FLYING && !flight) status = SpinStatus::IDLE;
    StartIdleTurn();
}

void SpinFrame::PayUnfinished() {
    if (flight && CollectionController::HasInstance()) CollectionController::Instance()->Complete(flight);
    flight = 0;
    if (IsWheel()) {
        tween.Kill();
        if (payment) payment();
        payment = nullptr;
        if (arrow) arrow->ticking = false;
        if (lightCell) lightCell->gameObject()->SetActive(false);
    }
    if (status != SpinStatus::IDLE) status = SpinStatus::IDLE;
}

void SpinFrame::HalderSpinChange(const EventKey::SpinChange&) {
    const PlayerData* record = Record();
    // Redraws when the free turn's state differs from the one displayed; the event FreeSpin sends
    // comes after its own ButtonSetup and finds canGetFree up to date.
    if (record && record->SpinSave.CanGetFree() != canGetFree) ButtonSetup();
}

void SpinFrame::HalderIteamChange(const EventKey::IteamChange& e) {
    if (e.itemID == ItemID::LUCKYWEEL && !IsWheel()) ButtonSetup();
}

}  // namespace game

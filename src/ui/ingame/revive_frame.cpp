/*
 * Runs the revive countdown as a small state machine. Showing the screen enters COUNTING, where
 * one linear tween empties the circle and sets off the number's beats. The button moves to ADVERT
 * with both tweens paused, and the advert's result leads back to COUNTING or on to DONE with a
 * revive. If the circle's tween completes first, the level is lost. Clicks, advert results and the
 * timeout check the status before they act.
 */
#include "ui/ingame/revive_frame.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/scene_manager_load.h"
#include "app/sound_manager.h"
#include "app/text_notify.h"
#include "data/data_manager.h"
#include "level/in_game_manager.h"
#include "level/level_adverts.h"
#include "platform/core/game_object.h"
#include "platform/core/weak_ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/game_event.h"
#include "services/game_firebase.h"

namespace game {

namespace {
// Half of a beat: growing and shrinking together take one second, the time between two numbers.
constexpr float kBeatSeconds = 0.5f;
}

void ReviveFrame::Awake() {
    if (btn_Revive) btn_Revive->onClick.AddListener([this] { ReviveButton(); });
}

void ReviveFrame::OnDisable() {
    // A hidden screen never ends the level.
    tweenCircle.Kill();
    tweenCount.Kill();
    // An advert result that arrives after this fails its ADVERT check and is dropped.
    status = ReviveStatus::DONE;
}

float ReviveFrame::Fill() const {
    return imgCircle ? imgCircle->fillAmount : 0;
}

void ReviveFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (lose && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(lose, 1.0f);
    StartCountdown();
}

void ReviveFrame::TestCount() {
    StartCountdown();
}

void ReviveFrame::StartCountdown() {
    status = ReviveStatus::COUNTING;
    if (imgCircle) imgCircle->fillAmount = 1;
    // Set before the circle's tween starts, because its callback compares against this value.
    curcount = timeCount;
    if (txt_Count) txt_Count->transform()->SetLocalScale({countScaleSmall, countScaleSmall, 1});
    tweenCircle.Kill();
    tweenCircle = engine::Tween::Float(1, 0, static_cast<float>(timeCount),
                                       [this](float v) {
                                           if (imgCircle) imgCircle->fillAmount = v;
                                           // The number drops at each whole second of the circle's
                                           // own clock, so it reaches 0 as the circle empties.
                                           const auto n = static_cast<int32_t>(
                                               std::ceil(v * static_cast<float>(timeCount) - 1e-4f));
                                           // With timeCount 5, a fill of 0.81 gives 5 and starts
                                           // nothing, while 0.8 gives 4 and one beat. The small
                                           // subtraction keeps a product just above 4 from
                                           // rounding up to 5. StartCount stores n, so later
                                           // updates within the same second fail this test.
                                           if (n < curcount) StartCount(n);
                                       })
                      .SetEase(engine::Ease::Linear)
                      .SetTarget(this)
                      .OnComplete([this] { TimeOut(); });
    // The first number needs its own call, since the tween's callback only reacts to values below
    // curcount.
    StartCount(curcount);
}

void ReviveFrame::StartCount(int32_t n) {
    // The former beat must end first, or two sequences would scale the same transform.
    tweenCount.Kill();
    curcount = n;
    if (!txt_Count) return;
    txt_Count->text = std::to_string(n);
    engine::Transform* t = txt_Count->transform();
    engine::Sequence beat = engine::Sequence::Create();
    beat.Append(engine::TweenLocalScale(t, {1, 1, 1}, kBeatSeconds).SetEase(engine::Ease::OutExpo))
        .Append(engine::TweenLocalScale(t, {countScaleSmall, countScaleSmall, 1}, kBeatSeconds)
                    .SetEase(engine::Ease::InExpo));
    beat.SetTarget(this);
    tweenCount = beat;
}

void ReviveFrame::ReviveButton() {
    // Ignores a second click during the advert and a click after the countdown has ended.
    if (status != ReviveStatus::COUNTING) return;
    // Set before ShowRewarded, so a callback run from within that call already passes the ADVERT
    // check.
    status = ReviveStatus::ADVERT;
    // The time left stands still while the advert plays.
    tweenCircle.Pause();
    tweenCount.Pause();
    GameEvent e = GameEvent::Create("rewarded_video").Add("placement", "revive");
    if (DataManager::HasInstance())
        e.Add("level", std::to_string(DataManager::Instance()->GetPlayerData().LevelMap));
    GameFirebase::LogEvent(e);
    // The callback may outlive this screen, so it holds a weak reference instead of a bare
    // pointer.
    engine::WeakRef<ReviveFrame> self(this);
    LevelAdverts::ShowRewarded("ReviveFrame", [self](bool earned) {
        ReviveFrame* frame = self.Get();
        // A screen that went meanwhile (its level lost or left) revives nothing.
        if (frame && frame->status == ReviveStatus::ADVERT) frame->OnReviveAdvert(earned);
    });
}

void ReviveFrame::OnReviveAdvert(bool earned) {
    if (!earned) {
        // The status goes back before the tweens resume, because TimeOut does nothing unless it is
        // COUNTING.
        status = ReviveStatus::COUNTING;
        if (TextNotify::HasInstance() || engine::FindObjectOfType<TextNotify>())
            TextNotify::Instance()->Show("Ad is not available");
        tweenCircle.Play();
        tweenCount.Play();
        return;
    }
    status = ReviveStatus::DONE;
    tweenCircle.Kill();
    tweenCount.Kill();
    if (InGameManager::HasInstance()) InGameManager::Instance()->Revived();
    Hide();
}

void ReviveFrame::TimeOut() {
    if (status != ReviveStatus::COUNTING) return;
    // If the number still stands above 0, this writes the 0; the beat it starts is killed just
    // below, but the text stays.
    if (curcount > 0) StartCount(0);
    status = ReviveStatus::DONE;
    tweenCount.Kill();
    if (InGameManager::HasInstance()) InGameManager::Instance()->Lose();
    if (SceneManagerLoad::HasInstance() || engine::FindObjectOfType<SceneManagerLoad>())
        SceneManagerLoad::Instance()->LoadSceneAsyn("Home");
}

}  // namespace game

/*
 * Drives the label with one integer tween from the given seconds to zero and calls back on
 * completion; Show and OnDisable both kill the running tween.
 */
#include "ui/widgets/count_down.h"

#include "data/extentions.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace game {

void CountDown::Show(std::chrono::seconds time, std::function<void()> onEnd) {
    // Must precede the new callBack, which the earlier countdown's completion would otherwise run.
    tween.Kill();
    callBack = std::move(onEnd);
    const int second = static_cast<int>(time.count());
    ShowSeconds(second);
    tween = engine::Tween::Int(second, 0, static_cast<float>(second), [this](int v) { ShowSeconds(v); })
                .SetEase(engine::Ease::Linear)
                .SetTarget(this)
                .OnComplete([this] {
                    if (callBack) callBack();
                });
}

void CountDown::ShowSeconds(int seconds) {
    if (txt_Text) txt_Text->text = Extentions::GetHoursBySeconds(seconds);
}

void CountDown::OnDisable() {
    tween.Kill();
}

}  // namespace game

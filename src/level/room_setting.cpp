/*
 * Links a slider to the camera's zoom and slides its panel between two heights. Slider changes go
 * to the camera controller; a new game copies the controller's setting back into the slider and
 * brings the panel in, while boss area events move it out and back. Awake has to record the
 * panel's position before the first slide, since both end heights come from it.
 */
#include "level/room_setting.h"

#include <cmath>

#include "framework/event_dispatcher.h"
#include "level/procamera_controller.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace game {

void RoomSetting::Awake() {
    if (slider)
        sliderListener = slider->onValueChanged.AddListener([](float value) {
            if (ProcameraController::HasInstance()) ProcameraController::Instance()->SetValueSetting(value);
        });
    if (rectTransform) orginPosition = rectTransform->anchoredPosition();
}

void RoomSetting::OnDestroy() {
    if (slider && sliderListener >= 0) slider->onValueChanged.RemoveListener(sliderListener);
}

void RoomSetting::OnEnable() {
    EventDispatcher::AddListener(this, &RoomSetting::HalderSetupNewGame);
    EventDispatcher::AddListener(this, &RoomSetting::HalderBossArea);
}

void RoomSetting::OnDisable() {
    EventDispatcher::RemoveListener(this, &RoomSetting::HalderSetupNewGame);
    EventDispatcher::RemoveListener(this, &RoomSetting::HalderBossArea);
    tweenMove.Kill();
}

void RoomSetting::HalderSetupNewGame(const EventKey::EventSetupNewGame&) {
    if (slider && ProcameraController::HasInstance())
        slider->SetValue(ProcameraController::Instance()->ValueSetting());
    StartActive(true);
}

void RoomSetting::HalderBossArea(const EventKey::BossArea& e) {
    StartActive(!e.Enter);
}

void RoomSetting::StartActive(bool active) {
    // Ends the running slide first, or two tweens would write the panel's y at once.
    tweenMove.Kill();
    if (!rectTransform) return;
    const engine::Vec2 from = rectTransform->anchoredPosition();
    const float toY = active ? orginPosition.y : -orginPosition.y;
    // Time follows the distance left, so a slide reversed midway keeps its pace: at speed 200,
    // going from 100 to -100 takes 1 s, from 0 to -100 half a second.
    const float seconds = speed > 0 ? std::fabs(toY - from.y) / speed : 0.0f;
    engine::RectTransform* panel = rectTransform;
    tweenMove = engine::Tween::Float(from.y, toY, seconds,
                                     [panel](float y) {
                                         panel->SetAnchoredPosition({panel->anchoredPosition().x, y});
                                     })
                    .SetEase(engine::Ease::Linear)
                    .SetTarget(this);
}

}  // namespace game

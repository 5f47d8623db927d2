/*
 * Shows a message on one shared label: Show resets the label, makes it visible and starts a tween
 * that raises it and hides it at the end. A single tween handle is kept, so a new message replaces
 * the one under way.
 */
#include "app/text_notify.h"

#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

void TextNotify::Start() {
    if (txt_Notify) txt_Notify->gameObject()->SetActive(false);
}

void TextNotify::OnDisable() {
    tween.Kill();
}

void TextNotify::Show(const std::string& text) {
    if (!txt_Notify) return;
    engine::RectTransform* label = txt_Notify->rectTransform();
    if (label) label->SetAnchoredPosition({0, 0});
    txt_Notify->gameObject()->SetActive(true);
    txt_Notify->text = text;
    // The old rise must end before its handle is overwritten; otherwise its completion would hide
    // the label in the middle of the new message.
    tween.Kill();
    engine::Transform* t = txt_Notify->transform();
    engine::GameObject* object = txt_Notify->gameObject();
    tween = engine::Tween::To<float>([t] { return t->localPosition().y; },
                                     [t](float y) {
                                         engine::Vec3 p = t->localPosition();
                                         p.y = y;
                                         t->SetLocalPosition(p);
                                     },
                                     hightMore, timeDisapear);
    tween.SetTarget(t).OnComplete([object] { object->SetActive(false); });
}

}  // namespace game

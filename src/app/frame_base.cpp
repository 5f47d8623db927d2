#include "app/frame_base.h"

#include <utility>

#include "app/ui_animation.h"

namespace game {

void FrameBase::Show(std::function<void()> onCompleted) {
    gameObject()->SetActive(true);
    OnShow(nullptr, false);
    if (onCompleted) onCompleted();
}

void FrameBase::OnShow(std::function<void()> onCompleted, bool instant) {
    gameObject()->SetActive(true);
    if (hideAnimation) hideAnimation->ResetState();
    if (!instant && showAnimation) {
        showAnimation->Play(std::move(onCompleted));
        return;
    }
    if (onCompleted) onCompleted();
}

void FrameBase::Hide(std::function<void()> onCompleted, bool instant) {
    if (showAnimation) showAnimation->ResetState();
    if (!instant && hideAnimation) {
        engine::GameObject* object = gameObject();
        hideAnimation->Play([object, onCompleted = std::move(onCompleted)] {
            object->SetActive(false);
            if (onCompleted) onCompleted();
        });
        return;
    }
    gameObject()->SetActive(false);
    if (onCompleted) onCompleted();
}

}  // namespace game

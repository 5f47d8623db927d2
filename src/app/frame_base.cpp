/*
 * Gives every frame its show and hide sequence. Both directions reset the opposite animation
 * first, then either play their own and pass the completion on to it, or finish at once when
 * instant or when no animation is set.
 */
#include "app/frame_base.h"

#include <utility>

#include "app/event_log.h"
#include "app/ui_animation.h"
#include "platform/core/game_object.h"

namespace game {

void FrameBase::Show(std::function<void()> onCompleted) {
    gameObject()->SetActive(true);
    // OnShow is virtual, so a derived frame's own work runs here too, before onCompleted.
    OnShow(nullptr, false);
    if (onCompleted) onCompleted();
}

std::string_view FrameBase::FrameName() const {
    std::string_view name = gameObject()->name();
    constexpr std::string_view kClone = "(Clone)";
    // "Shop(Clone)" gives "Shop". The result is a view and not a copy, so a caller that keeps it
    // must copy it.
    if (name.ends_with(kClone)) name.remove_suffix(kClone.size());
    return name;
}

void FrameBase::OnShow(std::function<void()> onCompleted, bool instant) {
    gameObject()->SetActive(true);
    EventLog::Write("frame_show", {{"name", FrameName()}});
    if (hideAnimation) hideAnimation->ResetState();
    if (!instant && showAnimation) {
        showAnimation->Play(std::move(onCompleted));
        return;
    }
    if (onCompleted) onCompleted();
}

void FrameBase::Hide(std::function<void()> onCompleted, bool instant) {
    // Hiding a frame that is already inactive logs nothing, yet the rest still runs and
    // onCompleted is still called.
    if (gameObject()->activeSelf()) EventLog::Write("frame_hide", {{"name", FrameName()}});
    if (showAnimation) showAnimation->ResetState();
    if (!instant && hideAnimation) {
        engine::GameObject* object = gameObject();
        hideAnimation->Play([object, onCompleted = std::move(onCompleted)] {
            // Deactivation comes first, so onCompleted finds the frame already inactive.
            object->SetActive(false);
            if (onCompleted) onCompleted();
        });
        return;
    }
    gameObject()->SetActive(false);
    if (onCompleted) onCompleted();
}

}  // namespace game

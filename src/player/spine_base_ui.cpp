#include "player/spine_base_ui.h"

#include "platform/skeleton/skeleton_graphic.h"

namespace game {

void SpineBaseUI::Awake() {
    if (!animmation) return;
    // Loading the data replaces the animation state, and with it any listener: load it first.
    if (!animmation->valid() && !animmation->skeletonDataName.empty())
        animmation->Initialize(animmation->skeletonDataName);
    listened_ = animmation;
    completeListener_ = animmation->state().AddCompleteListener([this](engine::TrackEntry&) {
        // Copied: the callback may call SetAnim, which replaces evtComplate while it runs.
        if (Callback callBack = evtComplate) callBack();
    });
}

void SpineBaseUI::OnDestroy() {
    if (engine::SkeletonGraphic* graphic = listened_.Get())
        graphic->state().RemoveListener(completeListener_);
    completeListener_ = 0;
}

void SpineBaseUI::SetAnim(int trackIndex, const std::string& animationName, bool loop, Callback callBack) {
    if (!animmation) {
        if (callBack) callBack();
        return;
    }
    animmation->state().SetAnimation(trackIndex, animationName, loop);
    evtComplate = std::move(callBack);
}

}  // namespace game

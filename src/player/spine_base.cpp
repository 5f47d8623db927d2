/*
 * Plays skeleton animations and runs the timed effects around them. A callback is tied either to
 * an animation's completion, through its track entry, or to a delayed call that ignores how the
 * animation goes. Timed animations use one tween handle; fades and flashes share another, so the
 * newer of those two takes over the alpha. Disabling the component kills both handles.
 */
#include "player/spine_base.h"

#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"

namespace game {

void SpineBase::SetAnim(int trackIndex, const std::string& animationName, bool loop, Callback callBack) {
    engine::TrackEntry* entry = nullptr;
    if (animmation && !animationName.empty())
        entry = animmation->state().SetAnimation(trackIndex, animationName, loop);
    if (!entry) {
        // Nothing plays (no skeleton, no name, or a name the data lacks): a chain waiting on this
        // completion must not stall.
        if (callBack) callBack();
        return;
    }
    // The callback belongs to this entry alone, so a later SetAnim on the track brings its own.
    if (callBack) entry->AddCompleteCallback(std::move(callBack));
}

void SpineBase::SetAnimByTime(int trackIndex, const std::string& animationName, float timeDelay,
                              Callback callBack) {
    if (animmation) animmation->state().SetAnimation(trackIndex, animationName, true);
    // Drops the earlier countdown, so its callback cannot fire during the new animation.
    tween.Kill();
    tween = engine::DelayedCall(timeDelay, [callBack = std::move(callBack)] {
                if (callBack) callBack();
            }).SetTarget(this);
}

void SpineBase::AnimIdle(int trackIndex, bool loop, Callback callBack) {
    SetAnim(trackIndex, animIdle, loop, std::move(callBack));
}

void SpineBase::Fade(bool appear, float timeFade, Callback callBack) {
    tweenFade.Kill();
    const float from = appear ? 0.0f : 1.0f;
    const float to = appear ? 1.0f : 0.0f;
    // Applied at once so the old alpha does not show before the tween's first update.
    SetAlpha(from);
    tweenFade = engine::Tween::Float(from, to, timeFade, [this](float a) { SetAlpha(a); })
                    .SetEase(engine::Ease::Linear)
                    .SetTarget(this)
                    .OnComplete([callBack = std::move(callBack)] {
                        if (callBack) callBack();
                    });
}

float SpineBase::flashStrength = 1.0f;

void SpineBase::Flash(float timeFlash, Callback callBack) {
    // Strength 1 gives alpha 0.5, 0.4 gives 0.8 and 0 stays at 1; the delay and the callback are
    // the same at any strength.
    SetAlpha(1.0f - 0.5f * flashStrength);
    tweenFade.Kill();
    tweenFade = engine::DelayedCall(timeFlash, [this, callBack = std::move(callBack)] {
                    SetAlpha(1.0f);
                    if (callBack) callBack();
                }).SetTarget(this);
}

void SpineBase::SetOrder(int order) {
    if (animmation) animmation->sortingOrder = order;
}

void SpineBase::OnDisable() {
    tween.Kill();
    tweenFade.Kill();
    // A fade or flash killed halfway would otherwise leave the skeleton translucent when it is
    // enabled again.
    SetAlpha(1.0f);
}

void SpineBase::SetAlpha(float alpha) {
    if (animmation) animmation->skeleton().color.a = alpha;
}

}  // namespace game

#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

// Drives a world-space skeleton: named animations with completion callbacks, timed animations,
// fades and the protection blink. Base of PlayerAnim and EnemyAnim; used as is by the chest,
// the exit door and bosses. A missing skeleton or an empty name never fails: the callback runs
// at once, so status chains driven by completions keep moving.
class SpineBase : public engine::Component {
  public:
    using Callback = std::function<void()>;

    // The skeleton this drives; may be null.
    engine::SkeletonAnimation* animmation = nullptr;
    // Name of the idle animation.
    std::string animIdle;

    // The skeleton component (may be null).
    engine::SkeletonAnimation* Anim() const { return animmation; }

    // Starts `animationName` on the track (replacing what plays there); `callBack` runs at each
    // completion of that entry (every loop when looping), never once the entry is replaced.
    // Without a skeleton or with an empty name, runs `callBack` at once and starts nothing.
    void SetAnim(int trackIndex, const std::string& animationName, bool loop, Callback callBack = nullptr);
    // Starts the animation looping (when there is a skeleton) and runs `callBack` after
    // `timeDelay` seconds of game time, whatever the animation does. Replaces the previous one.
    void SetAnimByTime(int trackIndex, const std::string& animationName, float timeDelay,
                       Callback callBack = nullptr);
    // SetAnim with the idle animation.
    void AnimIdle(int trackIndex, bool loop, Callback callBack = nullptr);
    // Tweens the skeleton's alpha from 0 to 1 (appear) or 1 to 0 over `timeFade` seconds, then
    // runs `callBack`. Replaces a running fade or flash.
    void Fade(bool appear, float timeFade, Callback callBack = nullptr);
    // Half opacity for `timeFlash` seconds, then full opacity and `callBack`. Replaces a running
    // fade or flash. How far the opacity drops follows flashStrength.
    void Flash(float timeFlash, Callback callBack = nullptr);
    // Depth of every Flash, 0..1: 1 drops to half opacity as authored, 0 shows no blink at all
    // (a comfort setting; process-wide).
    static float flashStrength;
    // Sorting order of the skeleton among world drawables.
    void SetOrder(int order);

    // Kills the pending delayed call and fade, and restores full opacity.
    void OnDisable() override;

  protected:
    // The skeleton's colour alpha (0..1); nothing without a skeleton.
    void SetAlpha(float alpha);

    // The pending delayed call of SetAnimByTime.
    engine::TweenHandle tween;
    // The pending fade or flash.
    engine::TweenHandle tweenFade;
};

}  // namespace game

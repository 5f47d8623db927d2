/*
 * Steps a renderer through a sprite's frames by deriving the index from accumulated time rather
 * than counting steps. Play collects the frame pointers, sets the starting clock and shows the
 * first frame. Each Update then adds time and shows whichever frame the clock has reached.
 */
#include "platform/render/sprite_animator.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"

namespace engine {

namespace {
constexpr double kMicrosPerSecond = 1e6;
}

void SpriteAnimator::Awake() {
    if (!target) target = GetComponent<SpriteRenderer>();
    if (!spriteName.empty()) Play(spriteName);
}

void SpriteAnimator::Play(std::string_view name) {
    if (name != spriteName) spriteName.assign(name);  // keeps its storage: switching clips is free
    frames_.clear();
    const int count = SpriteLibrary::FrameCount(name);
    frames_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        if (const Sprite* s = SpriteLibrary::Get(name, i)) frames_.push_back(s);
    if (frames_.empty()) {
        Log::Warning("[Sprites] No frames to animate in " + spriteName);
        playing_ = false;
        return;
    }
    const int first = randomStart ? Random::Range(0, FrameCount()) : 0;
    // Rounded up so that Update's floor lands on the same frame. Frame 1 at 12 fps starts at
    // 83333.3, stored as 83334, which maps back to 1.000008; 83333 would give 0.999996 and fall
    // back to frame 0.
    elapsedMicros_ = fps > 0 ? static_cast<int64_t>(std::ceil(first * kMicrosPerSecond / fps)) : 0;
    playing_ = true;
    Show(first);
}

void SpriteAnimator::Restart() {
    Play(spriteName);
}

void SpriteAnimator::Show(int frame) {
    frame_ = frame;
    if (target) target->sprite = frames_[static_cast<size_t>(frame)];
}

void SpriteAnimator::Update() {
    if (!playing_ || frames_.empty() || fps <= 0) return;
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    elapsedMicros_ += static_cast<int64_t>(std::llround(static_cast<double>(dt) * kMicrosPerSecond));
    const int64_t count = FrameCount();
    // The clock is never wrapped: whole microseconds last for ages, and the frame is always the
    // exact floor of elapsed time x fps, however long the loop has run.
    const int64_t index = static_cast<int64_t>(static_cast<double>(elapsedMicros_) * fps / kMicrosPerSecond);
    // Ends as the last frame appears, not after its duration: 4 frames at 10 fps finish at 0.3 s.
    if (!loop && index >= count - 1) {
        Show(static_cast<int>(count - 1));
        // Cleared before the callback, so a Play or Restart made from onFinished stays in effect.
        playing_ = false;
        if (onFinished) onFinished();
        return;
    }
    if (index % count != frame_) Show(static_cast<int>(index % count));
}

}  // namespace engine

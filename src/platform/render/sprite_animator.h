#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace engine {

class SpriteRenderer;
struct Sprite;

// Plays the frames of a multi-frame pixel-art sprite on a SpriteRenderer: coins spinning, fire,
// lava and lasers. Time is kept in whole microseconds, so a long loop never drifts off its
// frame grid. The frames are looked up once per Play; a frame costs no allocation.
class SpriteAnimator : public Component {
  public:
    // Drawn on this renderer; when null, the SpriteRenderer of the same object at Awake.
    SpriteRenderer* target = nullptr;
    // The sprite whose frames play ("props/coin"), started at Awake when set.
    std::string spriteName;
    // Frames per second (0 or less holds the current frame).
    float fps = 10;
    // Loop back to the first frame; else stop on the last one.
    bool loop = true;
    // Start on a random frame, so that neighbours do not turn in step.
    bool randomStart = false;
    // Advance by real time instead of game time (animations that run while the game is paused).
    bool useUnscaledTime = false;
    // Runs when a non-looping animation reaches its last frame; may be empty.
    std::function<void()> onFinished;

    // Starts `name` from its first frame (or a random one with randomStart). An unknown name
    // logs a warning and stops.
    void Play(std::string_view name);
    // Starts the current sprite again.
    void Restart();
    // Holds the current frame.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    // The frame shown, 0-based.
    int Frame() const { return frame_; }
    int FrameCount() const { return static_cast<int>(frames_.size()); }

    void Awake() override;
    void Update() override;

  private:
    void Show(int frame);

    std::vector<const Sprite*> frames_;
    int64_t elapsedMicros_ = 0;
    int frame_ = 0;
    bool playing_ = false;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/frame_base.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The revive screen: a circle empties and a number counts down; a rewarded advert brings the
// hero back at the last checkpoint, and when the time runs out the level is lost and the game
// goes home. The countdown stands still while the advert shows and goes on if it fails.
class ReviveFrame final : public FrameBase {
  public:
    enum class ReviveStatus { COUNTING, ADVERT, DONE };

    // The emptying circle (fill 1 to 0).
    engine::Image* imgCircle = nullptr;
    // The countdown number.
    engine::Text* txt_Count = nullptr;
    engine::Button* btn_Revive = nullptr;
    // Played when the screen shows.
    std::shared_ptr<engine::AudioClip> lose;
    // Countdown length, seconds of game time.
    int32_t timeCount = 5;
    // The number shown first.
    int32_t curcount = 0;
    // Scale the number shrinks back to between its beats.
    float countScaleSmall = 0.8f;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void ReviveButton();
    // Restarts the countdown without the sound or the base show step (a developer hook).
    void TestCount();

    ReviveStatus GetReviveStatus() const { return status; }
    // The circle's fill, 1 when full.
    float Fill() const;

    void Awake() override;
    void OnDisable() override;

  private:
    void StartCountdown();
    // Shows `n` with one beat of the number (grows, then shrinks back).
    void StartCount(int32_t n);
    void OnReviveAdvert(bool earned);
    void TimeOut();

    ReviveStatus status = ReviveStatus::DONE;
    engine::TweenHandle tweenCircle;
    engine::TweenHandle tweenCount;
};

}  // namespace game

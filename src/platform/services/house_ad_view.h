#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/services/ad.h"

namespace engine {

class Button;
class GameObject;
class Text;
struct HouseAdCard;
struct HouseAdSettings;

// What the house service draws: a full-screen card (interstitial, rewarded, app-open) with its
// countdown and its close or skip button, or the banner strip along the bottom of the screen.
// Counts real time, so it runs while the game is paused.
class HouseAdView final : public Component {
  public:
    // Builds the view on a canvas of its own that survives scene loads (the caller destroys it).
    static HouseAdView* Create(AdFormat format, const HouseAdCard& card, const HouseAdSettings& settings);

    AdFormat format = AdFormat::Interstitial;
    // Seconds of real time before the view may be closed (a rewarded one: before it may be skipped).
    float closeAfter = 2;
    // Rewarded only: seconds of real time until the reward is earned.
    float rewardSeconds = 5;
    // The reward was earned (rewarded only), and the player asked to close.
    std::function<void()> onEarned;
    std::function<void()> onClose;

    Text* countdown = nullptr;
    Button* closeButton = nullptr;
    Text* closeLabel = nullptr;

    // Seconds of real time since the view opened.
    float Elapsed() const { return static_cast<float>(elapsedMicros_ * 1e-6); }
    bool Earned() const { return earned_; }
    // True once the view may be closed (skipped or closed).
    bool CanClose() const;
    // Closes the view when it may be closed; false otherwise.
    bool RequestClose();

    void Start() override;
    void Update() override;

  private:
    void Refresh();

    int64_t elapsedMicros_ = 0;
    bool earned_ = false;
    bool closed_ = false;
    bool eastWasHeld_ = true;  // a press held from before the view opened does not close it
    int shownSeconds_ = -1;
    int shownStage_ = -1;
};

}  // namespace engine

#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Button;
class HouseAdView;
}  // namespace engine

namespace game {

class InputFeed;

// The built-in player's part off the level: closes a house advert once it may be closed (a
// rewarded one once its reward is earned), takes the revive advert on the revive screen,
// declines the free-skin offer and presses next on the win screen. It finds the buttons as a
// player does, by the words on them, and taps them on the screen.
class ScreenPilot final {
  public:
    ScreenPilot();

    // Frames between looks at the interface.
    int lookEvery = 10;

    void Reset();
    // Acts for the frame; true while an advert covers the game (the hero's controls are held).
    bool Update(int frame, bool heroOutOfPlay, InputFeed& feed);

  private:
    // Taps the first interactable button showing one of `labels`; false when none is shown.
    bool TapButton(std::initializer_list<std::string_view> labels, InputFeed& feed);

    // Reused between looks, so a look allocates nothing.
    std::vector<engine::HouseAdView*> views_;
    std::vector<engine::Button*> buttons_;
    bool advertShown_ = false;
    int lastLook_ = -100;
    int escapedView_ = 0;  // instance id of the advert view last closed
    int lastTap_ = -100;
};

}  // namespace game

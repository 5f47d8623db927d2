#pragma once

#include <string>

#include "framework/singleton.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Text;
}

namespace game {

// The toast: a short message that rises up the screen and disappears.
class TextNotify final : public Singleton<TextNotify> {
  public:
    static constexpr const char* ADS_FAIL = "Ads appear error";

    // The message label (authored).
    engine::Text* txt_Notify = nullptr;
    // Local height the label rises to, canvas units.
    float hightMore = 200.0f;
    // Seconds the rise lasts; the label disappears at its end.
    float timeDisapear = 1.5f;

    // Shows `text` from the bottom of its rise (restarting a rise under way).
    void Show(const std::string& text);
    void ShowFailAds() { Show("Can't get the reward"); }
    void ShowDemo() { Show("Show Demo"); }

    void Start() override;
    void OnDisable() override;

  private:
    engine::TweenHandle tween;
};

}  // namespace game

#pragma once

#include "platform/core/component.h"

namespace game {
namespace EventKey {
struct SceneChange;
}
}  // namespace game

namespace game::content {

// Asks for the bottom banner when "Home" opens, as the home screen does; after that the banner
// stays (nothing hides it).
class AdsHomeBanner final : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HalderSceneChange(const EventKey::SceneChange& e);
};

}  // namespace game::content

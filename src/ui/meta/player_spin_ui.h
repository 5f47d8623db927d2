#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class AudioClip;
class Button;
class ParticleSystem;
}  // namespace engine

namespace game {

class SpineBaseUI;
namespace EventKey {
struct EventSkinChange;
struct EventUpdatePower;
}  // namespace EventKey

// The tappable hero preview of the menus: wears the worn skin, idles, plays a random animation
// when tapped and every wTimeDelay seconds, and celebrates a power upgrade.
class PlayerSpinUI final : public engine::Component {
  public:
    // Over the hero (authored; may be null).
    engine::Button* btn_Player = nullptr;
    // The hero (authored).
    SpineBaseUI* skeleton = nullptr;
    std::string animIdle = "idle";
    std::vector<std::string> lstAnim;
    std::string animWin;
    // Played on an upgrade (authored; may be null).
    engine::ParticleSystem* parUpPower = nullptr;
    std::shared_ptr<engine::AudioClip> soundUpdate;
    // Seconds between two automatic animations.
    float wTimeDelay = 6;

    // Dresses the hero in the worn skin and idles.
    void ShowSkin();
    // One random animation of lstAnim, then idle again.
    void RandomAnim();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Loop();
    void HalderSkinChange(const EventKey::EventSkinChange& e);
    void HalderUpdatePower(const EventKey::EventUpdatePower& e);

    engine::TweenHandle loop;
};

}  // namespace game

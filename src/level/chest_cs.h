#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"

namespace engine {
class AudioClip;
class Collider2D;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class SpineBase;

// A treasure chest: the hero's first touch opens it, and when the opening animation ends it
// bursts coins out of `point`, one at a time through the coin spawner.
class ChestCS final : public engine::Component {
  public:
    // The chest's skeleton (may be null: the burst then starts at once).
    SpineBase* spine = nullptr;
    std::string animIdle = "Idle";
    std::string animOpen = "Open";
    std::string animOpenIdle = "Open_Idle";
    // Where the coins come out; the chest itself when null.
    engine::Transform* point = nullptr;
    // Played on opening (either may be null).
    std::shared_ptr<engine::AudioClip> soundMusic;
    engine::ParticleSystem* par = nullptr;
    // Coins in the burst.
    int amountCoin = 9;
    // Set at the first touch; a chest opens once.
    bool open = false;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    void Burst();
};

}  // namespace game

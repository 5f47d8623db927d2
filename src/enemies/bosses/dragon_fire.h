#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/physics/layer_mask.h"

namespace engine {
class ParticleSystem;
struct ParticleHit;
}  // namespace engine

namespace game {

// The dragon's fire breath: a particle stream whose particles burn the hero they touch for a
// share of the hero's full heart (a knock-back stun, not a fall); they die on walls and on the
// hero, and anything else they touch is left alone.
class DragonFire final : public engine::Component {
  public:
    // Share of the hero's full heart one burn takes.
    static constexpr float kShareOfHeart = 0.2f;

    // The stream; its collisions are switched on here.
    engine::ParticleSystem* render = nullptr;
    // Kept from the dragon; a burn always deals the share above.
    int32_t dame = 0;
    // Layers the particles meet (the ground and the hero).
    int layerMask = engine::LayerMask::kEverything;

    void Init(int32_t dame_) { dame = dame_; }
    // Plays the stream (particles already out fly on when it stops).
    void TurnOn(bool on);
    // Stops the stream and removes every particle in flight.
    void Quench();
    bool IsOn() const;

    // Hooks the stream's particle collisions to the world and to the burn.
    void Awake() override;
    // A particle met `hit`: burns the hero it belongs to.
    void Burn(const engine::ParticleHit& hit);
};

}  // namespace game

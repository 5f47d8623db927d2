#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/tween/sequence.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine

namespace game {

// A spike that rises out of the ground and sinks back on a loop. It hurts whenever the hero
// touches it, in any phase: only its position decides whether it is reached. Sits on a child
// of the placed object, whose origin is the spike's raised position.
class SpikeCS final : public engine::Component {
  public:
    // The spike's box; its height is how far the spike sinks (authored).
    engine::BoxCollider2D* boxCollider = nullptr;
    // Seconds to rise (exponential ease-out), to sink (linear), and to wait sunk.
    float timeUp = 0.5f;
    float timeDown = 1;
    float timeDelay = 2;
    // Previews draw the spike sunk rather than raised; play always starts it sunk.
    bool showStart = false;
    // The damage of the last hit.
    int32_t dame = 0;

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    float Height() const;
    void Hit(engine::Collider2D* other);

    engine::Sequence mySequence;
};

}  // namespace game

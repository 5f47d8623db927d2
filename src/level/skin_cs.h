#pragma once

#include "platform/core/component.h"

namespace engine {
class Collider2D;
}

namespace game {

class SkinItemData;
class SpineBase;

// A statue wearing a skin drawn from the skin catalogue; the hero's touch dresses the hero in it
// for the rest of that life (the saved skin stays) and the statue goes away.
class SkinCS final : public engine::Component {
  public:
    // The statue's skeleton (authored; may be null).
    SpineBase* spine = nullptr;
    // Drawn before the first frame when the data manager exists; may stay null.
    const SkinItemData* skinRandom = nullptr;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace game

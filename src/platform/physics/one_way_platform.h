#pragma once

#include "platform/core/component.h"

class b2Contact;

namespace engine {

// Makes the solid colliders of its object one-way platforms: bodies stand on them from above and
// pass through them from below or from the side. Decided afresh at every contact of every step,
// so a body that jumped half through simply keeps going.
class OneWayPlatform final : public Component {
  public:
    // How far, in units, a body's feet may sink below the platform's top and still land on it
    // (besides one step of its falling speed).
    float landingTolerance = 0.1f;

    // The world's pre-solve rule: disables the contact when one side is a one-way platform and
    // the other is not coming down onto its top.
    static void PreSolve(b2Contact* contact);
};

}  // namespace engine

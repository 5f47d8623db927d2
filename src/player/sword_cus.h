#pragma once

#include "platform/core/component.h"

namespace game {

// Marks the object a sword's catalogue entry names (its `swordCus` template); it does nothing
// by itself.
class SwordCus final : public engine::Component {
  public:
    SwordCus() { receivesUpdates_ = false; }
};

}  // namespace game

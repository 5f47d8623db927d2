#pragma once

#include <cstdint>

namespace game {

// The hero's combo counter: presses taken into the current combo, 0 to 3.
class TurnAttack {
  public:
    void Defaul() { input = 0; }

    int32_t input = 0;
};

}  // namespace game

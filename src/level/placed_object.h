#pragma once

#include <string>

#include "platform/core/component.h"

namespace game {

// Left by the map loader on the root of every thing it placed: which type of the map it is and
// its Tiled id, so events and tools can name it ("enemy_die" tells the kind).
class PlacedObject final : public engine::Component {
  public:
    std::string type;
    int mapId = 0;
    bool counted = false;
};

}  // namespace game

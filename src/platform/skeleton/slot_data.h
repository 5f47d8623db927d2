#pragma once

#include <string>

#include "platform/core/math.h"

namespace engine {

// Setup state of a slot: the bone it follows, the attachment it shows and its tint. The order of
// slots in the data is the draw order, first drawn first (farthest back).
struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    // Name of the attachment shown in the setup pose; empty for none.
    std::string attachment;
    Color color = Color::White();
};

}  // namespace engine

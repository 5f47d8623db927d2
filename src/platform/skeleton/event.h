#pragma once

#include <string>

namespace engine {

// A named moment keyed in an animation ("hit", "step"), with optional values for its listeners.
struct Event {
    std::string name;
    float time = 0;  // seconds into the animation
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

}  // namespace engine

#pragma once

#include <string>

namespace engine {

// Setup pose of one bone, relative to its parent. Bones are stored parents first.
struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;     // index of the parent bone; -1 for a root
    float x = 0, y = 0;  // world units
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

}  // namespace engine

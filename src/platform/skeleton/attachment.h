#pragma once

#include <string>

#include "platform/core/math.h"

namespace engine {

// A picture a skin hangs on a slot: a pixel-art sprite placed in its bone's space.
struct Attachment {
    std::string name;
    // Sprite name in the SpriteLibrary ("skeletons/hero/head") and its frame.
    std::string sprite;
    int frame = 0;
    // Centre of the picture in bone space, world units.
    Vec2 offset;
    // Degrees, counter-clockwise, about the centre.
    float rotation = 0;
    // World units; zero takes the sprite's own size (16 px = 1 unit).
    Vec2 size;
};

}  // namespace engine

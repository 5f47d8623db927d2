#pragma once

#include "platform/core/math.h"

namespace game::content {

// Drops `count` crates and balls (dynamic bodies that fall and bounce) in a column `width` units
// wide whose lower-left corner is `from`, into the scene being built: the test room's physics toys.
void AddFallingProps(engine::Vec2 from, float width, int count);

}  // namespace game::content

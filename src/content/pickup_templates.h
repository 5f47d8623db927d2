#pragma once

#include "content/layers.h"

namespace game::content {

// Registers the pickups and world objects as templates and as map object types: the pooled
// small coin "Coin" (the coin spawner's coin), and "Coin", "BigCoin", "Apple", "Weapon", "Skin",
// "Chest" and "Sign" for maps.
void RegisterPickupTemplates();

}  // namespace game::content

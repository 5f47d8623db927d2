#pragma once

#include "content/layers.h"

namespace game::content {

// Registers the bow's arrow "WeaponArrow" and the swords' marks "sword_trail_<kind>" that the
// weapon catalogue names, and the arrow layer with its collision rules.
void RegisterWeaponTemplates();

}  // namespace game::content

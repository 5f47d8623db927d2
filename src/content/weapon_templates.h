#pragma once

namespace game::content {

// Physics layer of the hero's arrows: they meet only the ground and the enemies, so they fly
// through the hero, pickups and the level's sensing zones.
inline constexpr int kLayerPlayerAttack = 14;

// Registers the bow's arrow "WeaponArrow" and the swords' marks "sword_trail_<kind>" that the
// weapon catalogue names, and the arrow layer with its collision rules.
void RegisterWeaponTemplates();

}  // namespace game::content

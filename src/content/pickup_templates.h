#pragma once

namespace game::content {

// Physics layer of the small coins' bodies: they bounce on the ground and pass through the
// fighters and one another (their pick-up trigger is on the default layer).
inline constexpr int kLayerCoin = 11;

// Registers the pickups and world objects as templates and as map object types: the pooled
// small coin "Coin" (the coin spawner's coin), and "Coin", "BigCoin", "Apple", "Weapon", "Skin",
// "Chest" and "Sign" for maps.
void RegisterPickupTemplates();

}  // namespace game::content

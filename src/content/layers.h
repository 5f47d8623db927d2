#pragma once

namespace game::content {

// The game's physics layers, in one table so no two kinds of object ever share a number by
// accident. The collision rules between them are set by RegisterLayers.
inline constexpr int kLayerGround = 8;         // the level's solid tiles and carrying platforms
inline constexpr int kLayerPlayer = 9;         // the hero's body
inline constexpr int kLayerEnemy = 10;         // each fighter's one attackable collider
inline constexpr int kLayerCoin = 11;          // small coins' bodies (their pick-up trigger is default)
inline constexpr int kLayerPlayerAttack = 14;  // the hero's arrows
inline constexpr int kLayerEnemyAttack = 15;   // monsters' and bosses' strikes and bullets

// Names the layers and sets who meets whom: enemies walk through the hero and one another;
// coins bounce on the ground and pass through fighters and one another; arrows meet only the
// ground and the enemies, and enemy strikes only the ground and the hero. Safe to call more than once (each
// template group calls it).
void RegisterLayers();

}  // namespace game::content

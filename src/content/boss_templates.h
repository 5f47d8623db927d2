#pragma once

#include "content/layers.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::content {

// The bosses' bullets fly on the enemies' strike layer: they meet only the ground and the hero.
inline constexpr int kLayerBossBullet = kLayerEnemyAttack;

// Registers the bosses' templates ("Boss_Warrior", "BossBullet" and their effects) and the map
// object types of the boss arenas:
//  - "Warrior" (counted; optional bool "faceLeft"),
//  - "BossArea": a rectangle, the camera room of the arena, its entrance line "entrance" units
//    from its left edge (optional float, default 2), optional object links "displayBoss" (the
//    wall that closes behind the hero) and "disabe" (the wall that bars the way on),
//  - "BossWall": a rectangle of solid stone (usually linked from a "BossArea"),
//  - "CameraRoom": a rectangle inside which the view keeps to that rectangle at the size of its
//    float property "size".
void RegisterBossTemplates();

// The boss heart bar on a canvas of its own, above the level; put away until a boss area opens.
engine::GameObject* BuildBossBarCanvas();

}  // namespace game::content

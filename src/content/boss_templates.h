#pragma once

#include "content/layers.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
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

// Makes the play screen's boss bar place (holding a bar whose fill is `fill`, and a caption) the
// boss heart bar: put away above the screen until a boss area opens.
void FillBossBarPlace(engine::RectTransform* place, engine::Image* fill);
// Builds the camera's zoom panel (a vertical slider, 0 closest to 1 widest) in the play screen's
// place for it; the panel slides below the screen while a boss area is open.
void FillZoomPanelPlace(engine::RectTransform* place);

}  // namespace game::content

#pragma once

namespace engine {
class GameObject;
}

namespace game::content {

// The witch's arena, world units from where she stands at the start: the middle of its lowest
// floor. Each floor's two teleport points stand `reach` either side of the middle.
struct WitchArena {
    float floor1 = 4;     // height of floor 1
    float floor2 = 8;     // height of floor 2
    float reach0 = 8;     // floor 0's points from the middle
    float reach1 = 8;     // floor 1's
    float reach2 = 4;     // floor 2's
    float centre = 9.5f;  // height of the centre point, where she drops her bullets
    float width = 30;     // span of the floor sensors, centred
    float top = 13;       // height of the bullet row
    float gap = 2.5f;     // between bullets of the row
};

// Registers "Boss_Witch" and "Boss_Dragon" (after the boss base templates, whose bullet they
// use), their effects, and the map object types:
//  - "Witch" (counted): stands at the middle of her arena's floor 0; optional float properties
//    of WitchArena by their names, optional object link "land" (ground shown at her death),
//  - "Dragon" (counted; optional bool "faceLeft").
void RegisterBoss2Templates();

// Lays out the points and floor sensors of a built witch for `arena`.
void ArrangeWitchArena(engine::GameObject& witch, const WitchArena& arena);

}  // namespace game::content

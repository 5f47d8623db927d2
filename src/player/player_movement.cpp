/*
 * Classifies the hero's contact once a frame and drives the horizontal and vertical movers once a
 * physics step, so several steps within one frame share the same contact reading.
 */
#include "player/player_movement.h"

#include "player/overlap_box_info.h"
#include "player/player_horizontal.h"
#include "player/player_vertical.h"

namespace game {

void PlayerMovement::Awake() {
    if (playerHorizontal) playerHorizontal->Init(this);
    if (playerVertical) playerVertical->Init(this);
}

void PlayerMovement::SenseContact() {
    // Ground is tested first: a hero standing beside a wall counts as GROUND, and WALL needs the
    // ground box empty.
    if (boxGroundInfo && boxGroundInfo->Overlap()) {
        playerTourch = game::PlayerTourch::GROUND;
    } else if (boxWallInfo && boxWallInfo->Overlap()) {
        playerTourch = game::PlayerTourch::WALL;
    } else {
        playerTourch = game::PlayerTourch::AIR;
    }
}

void PlayerMovement::Update() {
    SenseContact();
}

void PlayerMovement::FixedUpdate() {
    // The order is part of the feel: see the comment on the class.
    if (playerHorizontal && playerHorizontal->isActiveAndEnabled()) playerHorizontal->Move();
    // Runs after Move, so during a dash it starts from a vertical velocity already set to 0.
    if (playerVertical && playerVertical->isActiveAndEnabled()) playerVertical->PhysicsStep();
}

}  // namespace game

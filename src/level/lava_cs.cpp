/*
 * Looks for a Player on the touched object itself and passes its current heart as the damage;
 * other bodies are ignored.
 */
#include "level/lava_cs.h"

#include "platform/core/game_object.h"
#include "platform/physics/collision2d.h"
#include "player/player.h"

namespace game {

void LavaCS::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* touched = collision.gameObject();
    Player* hero = touched ? touched->GetComponent<Player>() : nullptr;
    if (hero) hero->GetDame(hero->curHeart, nullptr);
}

}  // namespace game

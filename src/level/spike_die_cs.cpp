/*
 * Takes the hero's current heart as damage on trigger contact, looking for the Player only on the
 * direct parent of the touched collider's object.
 */
#include "level/spike_die_cs.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "player/player.h"

namespace game {

void SpikeDieCS::OnTriggerEnter2D(engine::Collider2D* other) {
    const engine::GameObject* parent = other ? other->gameObject()->parent() : nullptr;
    Player* hero = parent ? parent->GetComponent<Player>() : nullptr;
    if (!hero) return;
    hero->GetDameStun(hero->curHeart, nullptr, false, true);
}

}  // namespace game

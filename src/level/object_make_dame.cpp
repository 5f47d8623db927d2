/*
 * Deals a set amount of damage with a stun when the hero's collider enters the trigger.
 */
#include "level/object_make_dame.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "player/player.h"

namespace game {

void ObjectMakeDame::SetDame(int32_t dame) {
    damage = dame;
    engine::Log::Debug("Set dame");
}

void ObjectMakeDame::OnTriggerEnter2D(engine::Collider2D* other) {
    const engine::GameObject* parent = other ? other->gameObject()->parent() : nullptr;
    // Looks at the direct parent only, so the Player must sit exactly one level above the
    // collider.
    Player* hero = parent ? parent->GetComponent<Player>() : nullptr;
    if (!hero) return;
    engine::Log::Debug("get dame");
    hero->GetDameStun(damage, nullptr, true);
}

}  // namespace game

/*
 * Traces a collider to its Player and runs the stored action when one enters.
 */
#include "enemies/detech_player.h"

#include "platform/physics/collider2d.h"
#include "player/player.h"

namespace game {

Player* DetechPlayer::PlayerOf(const engine::Collider2D* collider) {
    if (!collider) return nullptr;
    engine::GameObject* owner = collider->gameObject();
    if (engine::GameObject* parent = owner->parent())
        if (Player* player = parent->GetComponent<Player>()) return player;
    return owner->GetComponent<Player>();
}

void DetechPlayer::OnTriggerEnter2D(engine::Collider2D* other) {
    // With no action set the lookup is skipped; otherwise every entering hero collider runs it.
    if (action && PlayerOf(other)) action();
}

}  // namespace game

/*
 * Turns a trigger touch into a stunning hit sized from the hero's own full heart.
 */
#include "level/move_obj_dame.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/physics/collider2d.h"
#include "player/player.h"

namespace game {

namespace {
constexpr float kShareOfHeart = 0.2f;
}

void MoveObjDame::OnTriggerEnter2D(engine::Collider2D* other) {
    // A collider on an object without a parent is ignored.
    engine::GameObject* parent = other ? other->gameObject()->parent() : nullptr;
    Player* hero = parent ? parent->GetComponentInParent<Player>() : nullptr;
    if (!hero) return;
    engine::Log::Debug("get dame");
    // With a full heart of 52, 0.2 * 52 = 10.4 rounds to 10.
    hero->GetDameStun(engine::math::RoundToInt(kShareOfHeart * static_cast<float>(hero->OriginHeart())),
                      nullptr, true);
}

}  // namespace game

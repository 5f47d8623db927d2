/*
 * Resolves which object a collision callback touched, preferring the body's object over the
 * collider's, and gives null when neither is set.
 */
#include "platform/physics/collision2d.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace engine {

GameObject* Collision2D::gameObject() const {
    if (rigidbody) return rigidbody->gameObject();
    return collider ? collider->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

}  // namespace engine

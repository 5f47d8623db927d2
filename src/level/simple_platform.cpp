/*
 * Carries the hero by adding the platform's displacement to the hero's position. Collision
 * callbacks set and clear the rider; LateUpdate measures the movement since its previous run,
 * starting from the position Start records.
 */
#include "level/simple_platform.h"

#include "platform/core/game_object.h"
#include "platform/physics/collision2d.h"
#include "player/player.h"

namespace game {

namespace {
// The platform looks at the touching body's own object, which is the hero's root.
Player* HeroOf(const engine::Collision2D& collision) {
    engine::GameObject* touched = collision.gameObject();
    return touched ? touched->GetComponent<Player>() : nullptr;
}
}  // namespace

void SimplePlatform::Start() {
    startP = transform()->position();
}

void SimplePlatform::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (Player* hero = HeroOf(collision)) player = hero;
}

void SimplePlatform::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (player && HeroOf(collision)) player = nullptr;
}

void SimplePlatform::LateUpdate() {
    const engine::Vec3 position = transform()->position();
    distance = position - startP;
    if (Player* hero = player.Get()) hero->transform()->Translate(distance);
    // Stored with or without a rider; otherwise a hero landing later would be shifted by all the
    // movement made before.
    startP = position;
}

}  // namespace game

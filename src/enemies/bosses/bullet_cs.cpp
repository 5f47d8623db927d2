/*
 * Flies a boss's bullet and ends it at its first valid contact. Fire stores a unit direction and a
 * speed, and FixedUpdate applies them again at each physics step, so gravity or a push cannot bend
 * the flight. The trigger handler filters the contact, hurts a player if it met one, then recycles
 * the bullet and leaves the burst.
 */
#include "enemies/bosses/bullet_cs.h"

#include <cmath>

#include "enemies/bosses/boss_base.h"
#include "enemies/detech_player.h"
#include "framework/pool_extension.h"
#include "level/in_game_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "player/player.h"

namespace game {

namespace {
bool IsBoss(const engine::Collider2D* c) {
    // Looks at the object and its direct parent only; a collider nested deeper is not recognised.
    const engine::GameObject* go = c->gameObject();
    // A boss's collider sits on the boss itself or on a child of it.
    return go->GetComponent<BossBase>() || (go->parent() && go->parent()->GetComponent<BossBase>());
}
}  // namespace

void BulletCS::Fire(engine::Vec2 direction_, float speed_, int32_t dame_) {
    direction = direction_;
    speed = speed_;
    dame = dame_;
    const float length = std::hypot(direction.x, direction.y);
    // Direction (3, 4) at speed 10 flies at (6, 8). A zero direction is left alone, giving a
    // bullet that stands still.
    if (length > 0) direction = direction / length;
    // The picture turns with the flight: its right side leads.
    transform()->SetEulerAngles({0, 0, std::atan2(direction.y, direction.x) * 57.29578f});
    if (rg2D) rg2D->SetVelocity(direction * speed);
}

void BulletCS::FixedUpdate() {
    if (rg2D) rg2D->SetVelocity(direction * speed);
}

void BulletCS::OnTriggerEnter2D(engine::Collider2D* other) {
    // An inactive bullet ignores contacts, so one already recycled cannot hit again.
    if (!other || !gameObject()->activeInHierarchy()) return;
    // Bullets pass through bosses and through one another.
    if (IsBoss(other) || other->gameObject()->GetComponent<BulletCS>()) return;
    if (Player* player = DetechPlayer::PlayerOf(other)) {
        // A full heart of 200 loses 30, replacing the damage passed to Fire.
        dame = engine::math::RoundToInt(kShareOfHeart * static_cast<float>(player->OriginHeart()));
        player->GetDame(dame, nullptr);
    }
    // Read before recycling, while the bullet is still in place.
    const engine::Vec3 p = transform()->position();
    PoolExtension::Recycle(gameObject());
    if (explosion) {
        engine::Transform* parent =
            InGameManager::HasInstance() ? InGameManager::Instance()->transform() : nullptr;
        if (engine::GameObject* burst = PoolExtension::Spawn(*explosion, parent))
            burst->transform()->SetPosition(p);
    }
}

}  // namespace game

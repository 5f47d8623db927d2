#include "player/weapon_arrow.h"

#include <cmath>

#include "app/sound_manager.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "framework/pool_extension.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/one_way_platform.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"
#include "player/character_base.h"
#include "player/player.h"

namespace game {

void WeaponArrow::Action(engine::Vec2 dir, float flightSpeed, int32_t damage) {
    direction = dir;
    speed = flightSpeed;
    dame = damage;
    const float angle = std::atan2(dir.y, dir.x) * engine::kRad2Deg;
    transform()->SetEulerAngles({0, 0, angle});
    start = transform()->position().xy();
    flying = true;
    if (rg2D) rg2D->SetVelocity(transform()->right().xy() * speed);
}

void WeaponArrow::SetBounds(const engine::Rect& worldBounds) {
    bounds = worldBounds;
    hasBounds = true;
}

void WeaponArrow::OnEnable() {
    // A pooled arrow comes back with no flight and no level until its bow sets them.
    flying = false;
    hasBounds = false;
    EventDispatcher::AddListener(this, &WeaponArrow::HalderSetupNewGame);
}

void WeaponArrow::OnDisable() {
    EventDispatcher::RemoveListener(this, &WeaponArrow::HalderSetupNewGame);
    flying = false;
    if (rg2D) rg2D->SetVelocity({0, 0});
}

void WeaponArrow::FixedUpdate() {
    if (!flying) return;
    if (rg2D) rg2D->SetVelocity(transform()->right().xy() * speed);

    // Strays end off screen: past the level's extent, or beyond the bow's range without one.
    const engine::Vec2 p = transform()->position().xy();
    if (hasBounds) {
        const engine::Rect outer{bounds.x - boundsMargin, bounds.y - boundsMargin,
                                 bounds.width + 2 * boundsMargin, bounds.height + 2 * boundsMargin};
        if (!outer.Contains(p)) End();
    } else if (engine::Vec2::Distance(p, start) > maxDistance) {
        End();
    }
}

void WeaponArrow::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!flying || !other) return;
    engine::GameObject* touched = other->gameObject();
    // Platforms one jumps through from below let arrows through too.
    if (touched->GetComponent<engine::OneWayPlatform>()) return;

    CharacterBase* fighter = touched->GetComponentInParent<CharacterBase>();
    // The hero's own arrows neither hurt nor stop on the hero.
    if (dynamic_cast<Player*>(fighter)) return;
    if (fighter) {
        // Pierces: every fighter on the way takes one strike.
        fighter->GetDame(dame, gameObject());
        SpawnParticle();
        return;
    }
    // Sensing zones (checkpoints, pickups, rooms) are not things an arrow hits.
    if (other->isTrigger()) return;
    SpawnParticle();
    if (soundHit && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(soundHit, 1.0f);
    End();
}

void WeaponArrow::HalderSetupNewGame(const EventKey::EventSetupNewGame& /*e*/) {
    End();
}

void WeaponArrow::SpawnParticle() {
    if (!particlePref) return;
    engine::Transform* parent = transform()->parent();
    engine::GameObject* fx =
        parent ? PoolExtension::Spawn(*particlePref, parent) : PoolExtension::Spawn(*particlePref);
    if (!fx) return;
    const engine::Vec3 p = transform()->position();
    fx->transform()->SetPosition({p.x, p.y, 0});
    if (auto* particles = fx->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void WeaponArrow::End() {
    flying = false;
    engine::GameObject* go = gameObject();
    if (PoolManager::IsPooling(go)) {
        PoolExtension::Recycle(go);
    } else {
        go->SetActive(false);  // an arrow made outside the pool simply stops
    }
}

}  // namespace game

/*
 * Holds a body static until a ray finds the hero, then lets physics drop it. Update does the
 * sensing and stops once the body is released; from there the contact callbacks decide the end. A
 * fighter's touch switches the object off at once, while ground contact starts a wait and then a
 * fade. Wait and fade share one tween handle, so starting either replaces the other.
 */
#include "level/sword_down_cs.h"

#include "app/sound_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "player/character_base.h"
#include "player/player.h"

namespace game {

void SwordDownCS::Awake() {
    active = false;
    if (!rg2D) rg2D = GetComponent<engine::Rigidbody2D>();
    if (rg2D) rg2D->SetBodyType(engine::RigidbodyType2D::Static);
}

void SwordDownCS::Update() {
    if (active) return;
    const engine::Vec3 p = transform()->position();
    const engine::Vec3 up = transform()->up();
    // The ray runs against the sword's own up axis, so a rotated sword looks along its blade
    // rather than straight down the world.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast({p.x, p.y}, {-up.x, -up.y}, kSight, layerMask);
    if (!hit) return;
    // The hero's collider sits on a child, so the Player is looked up one level above what the ray
    // hit.
    const engine::GameObject* parent = hit.collider->gameObject()->parent();
    if (!parent || !parent->GetComponent<Player>()) return;
    active = true;
    if (rg2D) {
        rg2D->SetBodyType(engine::RigidbodyType2D::Dynamic);
        rg2D->WakeUp();
    }
}

void SwordDownCS::OnTriggerEnter2D(engine::Collider2D* other) {
    // A fighter's collider sits on its root (enemies) or on a child of it (the hero's "Body").
    CharacterBase* fighter = other ? other->gameObject()->GetComponentInParent<CharacterBase>() : nullptr;
    if (!fighter) return;
    // The active flag is not consulted, so contact counts whatever state the sword is in.
    fighter->GetDame(dame, nullptr);
    tween.Kill();
    gameObject()->SetActive(false);
}

void SwordDownCS::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::GameObject* touched = collision.gameObject();
    if (!touched) return;
    // The level's merged ground is found by its layer; a prop may also be tagged.
    if (!touched->CompareTag("Ground") && !engine::LayerMask(groundMask).Contains(touched->layer())) return;
    engine::Log::Debug("touch the ground");
    if (soundLand && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(soundLand);
    // Each new ground contact restarts the wait, even in the middle of a fade.
    tween.Kill();
    tween = engine::DelayedCall(kLieSeconds, [this] { Fade(); });
    tween.SetRealtime().SetTarget(this);
}

void SwordDownCS::Fade() {
    if (!render) {
        gameObject()->SetActive(false);
        return;
    }
    tween.Kill();
    // Restores full alpha, since a fade cut short by another landing leaves the sword half
    // transparent.
    render->color = engine::Color::White();
    tween = engine::Tween::Float(1, 0, kFadeSeconds, [this](float a) { render->color.a = a; });
    tween.SetEase(engine::Ease::Linear).SetTarget(this).OnComplete([this] {
        gameObject()->SetActive(false);
    });
}

void SwordDownCS::OnDisable() {
    // The pending callbacks use this component, so none may outlive its being enabled.
    tween.Kill();
}

}  // namespace game

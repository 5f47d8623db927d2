/*
 * Opens and closes a boss area through two triggers: the hero leaving the entrance collider to the
 * right, and the death event of a BossBase. Start sets the walls and arms the collider, and
 * OnTriggerExit2D disarms it, so the area opens once. The camera is optional in both steps; the
 * BossArea event is dispatched with or without it.
 */
#include "enemies/bosses/trigger_boss.h"

#include "enemies/bosses/boss_base.h"
#include "enemies/detech_player.h"
#include "framework/event_dispatcher.h"
#include "level/procamera_controller.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "player/player.h"

namespace game {

namespace {
ProcameraController* Camera() {
    return ProcameraController::HasInstance() ? ProcameraController::Instance() : nullptr;
}

void FitColliderToSprite(engine::GameObject* go) {
    if (!go) return;
    auto* box = go->GetComponent<engine::BoxCollider2D>();
    auto* look = go->GetComponent<engine::SpriteRenderer>();
    if (box && look) {
        // Modes other than Simple carry their own size in units. A simple sprite is converted from
        // pixels: 128 by 64 at 32 pixels per unit gives a 4 by 2 box.
        if (look->drawMode != engine::SpriteDrawMode::Simple) {
            box->SetSize(look->size);
        } else if (look->sprite) {
            const float ppu = look->sprite->pixelsPerUnit;
            box->SetSize({static_cast<float>(look->sprite->width) / ppu,
                          static_cast<float>(look->sprite->height) / ppu});
        }
    }
    // The object is put away even when it lacks a collider or a sprite.
    go->SetActive(false);
}
}  // namespace

void TriggerBoss::SetUpSupportCollider() {
    FitColliderToSprite(displayBoss);
    FitColliderToSprite(disabe);
}

void TriggerBoss::Start() {
    if (col2D) col2D->SetEnabled(true);
    if (displayBoss) displayBoss->SetActive(false);
    if (disabe) disabe->SetActive(true);
}

void TriggerBoss::OnEnable() {
    EventDispatcher::AddListener(this, &TriggerBoss::HalderEnemyDie);
}

void TriggerBoss::OnDisable() {
    // Mirrors OnEnable, so a disabled entrance does not react to deaths.
    EventDispatcher::RemoveListener(this, &TriggerBoss::HalderEnemyDie);
}

void TriggerBoss::OnTriggerExit2D(engine::Collider2D* other) {
    Player* player = DetechPlayer::PlayerOf(other);
    if (!player || !col2D || !col2D->enabled()) return;
    // Only a crossing to the right opens the area; stepping back out to the left does nothing.
    if (player->transform()->position().x <= transform()->position().x) return;
    // The enabled flag doubles as the record that the area was opened: the check above rejects
    // further exits.
    col2D->SetEnabled(false);
    if (displayBoss) displayBoss->SetActive(true);
    if (ProcameraController* camera = Camera()) {
        camera->SetOrthographic(kArenaSize);
        camera->AddRoom(rect);
    }
    EventDispatcher::Dispatch(EventKey::BossArea(true));
}

void TriggerBoss::HalderEnemyDie(const EventKey::EnemyDie& e) {
    // Ordinary enemies send the same event, and a reference that has gone null fails the cast too.
    if (!dynamic_cast<BossBase*>(e.enemyDie.Get())) return;
    if (disabe) disabe->SetActive(false);
    if (ProcameraController* camera = Camera()) camera->SetUpDefault();
    EventDispatcher::Dispatch(EventKey::BossArea(false));
}

}  // namespace game

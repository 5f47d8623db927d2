/*
 * Opens the exit once enough enemies are dead and carries the hero through it to the win. Enemy
 * death events lead to Open, which enables the trigger; the trigger starts a tween on the hero's
 * x, and the tween's end calls FinishMap. The walking flag and the walker reference cover the time
 * between, and Update or OnDisable can break the walk off.
 */
#include "level/door_cs.h"

#include "app/event_log.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "level/in_game_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "player/player.h"
#include "player/spine_base.h"

namespace game {

void DoorCS::Start() {
    if (!open) {
        if (col2D) col2D->SetEnabled(false);
        if (spineDoor) spineDoor->SetAnim(0, animClose, true);
        if (display && !displaySprite.empty()) display->SetSprite(displaySprite, 0);
    }
}

void DoorCS::OnEnable() {
    EventDispatcher::AddListener(this, &DoorCS::HalderEnemyDie);
}

void DoorCS::OnDisable() {
    EventDispatcher::RemoveListener(this, &DoorCS::HalderEnemyDie);
    tweenMovePlayer.Kill();
    walking = false;
    walker.Reset();
}

void DoorCS::HalderEnemyDie(const EventKey::EnemyDie&) {
    // InGameManager adds the kill to its count before it dispatches the event, so the last one
    // needed is already included here: with 5 needed, the fifth kill gives 5 >= 5.
    if (!open && InGameManager::HasInstance() && InGameManager::Instance()->KillAllEnemy()) Open();
}

void DoorCS::Open() {
    open = true;
    if (col2D) col2D->SetEnabled(true);
    if (spineDoor) spineDoor->SetAnim(0, animOpen, true);
    if (display && !displaySprite.empty()) display->SetSprite(displaySprite, 1);
    if (par) par->Play();
    EventLog::Write("door_open");
}

void DoorCS::OnTriggerEnter2D(engine::Collider2D* other) {
    // One walk-in: entries during it (or after the win) change nothing.
    if (!open || walking) return;
    Player* hero = Player::OnParentOf(other);
    // WIN can be refused; then no walk-in starts, and a later entry may try again.
    if (!hero || !hero->SetPlayerStatusCheckRank(EnumPlayerStatus::WIN)) return;
    walking = true;
    walker = hero;
    tweenMovePlayer.Kill();
    engine::Transform* heroTransform = hero->transform();
    tweenMovePlayer = engine::Tween::To<float>([heroTransform] { return heroTransform->position().x; },
                                               [heroTransform](float x) {
                                                   // Reads the position at the time of the step and
                                                   // replaces x alone, so the hero's height can still
                                                   // change during the walk.
                                                   const engine::Vec3 p = heroTransform->position();
                                                   heroTransform->SetPosition({x, p.y, p.z});
                                               },
                                               transform()->position().x, walkInSeconds);
    tweenMovePlayer.SetTarget(this).OnComplete([this] {
        // A hero knocked out of WIN on the way (a stunning hit) does not win.
        if (walker.Get() && walker->CurStatus().TypeStatus == EnumPlayerStatus::WIN) {
            if (InGameManager::HasInstance()) InGameManager::Instance()->FinishMap();
        } else {
            EndWalkIn();
        }
    });
}

// A finished tween is no longer active, so a status change after the win leaves walking set and no
// second walk-in starts.
void DoorCS::Update() {
    // Broken off by a hit or death: the hero may walk in again once it can.
    if (walking && tweenMovePlayer.IsActive() && walker.Get() &&
        walker->CurStatus().TypeStatus != EnumPlayerStatus::WIN)
        EndWalkIn();
}

void DoorCS::EndWalkIn() {
    tweenMovePlayer.Kill();
    walking = false;
    walker.Reset();
}

}  // namespace game

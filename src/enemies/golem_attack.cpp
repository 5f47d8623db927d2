/*
 * Times the golem's stone against its attack animation. Attack shows the marker at the hero's x
 * and the golem's own height, the animation's event raises the stone with the current damage, and
 * the animation's end reports to the caller and hides the marker.
 */
#include "enemies/golem_attack.h"

#include "app/sound_manager.h"
#include "enemies/enemy_anim.h"
#include "enemies/enemy_base.h"
#include "enemies/golem_stone.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/skeleton/event.h"
#include "platform/tween/tween.h"
#include "player/player.h"

namespace game {

void GolemAttack::Start() {
    if (golemStone) golemStone->gameObject()->SetActive(false);
}

void GolemAttack::Attack(Callback callback) {
    // During the cooldown the callback runs at once, with no animation and no stone.
    if (!canAttack) {
        if (callback) callback();
        return;
    }
    canAttack = false;
    if (enemyBase && enemyBase->Rg2D()) enemyBase->Rg2D()->SetVelocity({0, 0});
    auto done = [this, callback = std::move(callback)] {
        if (callback) callback();
        GolemDie();
    };
    if (enemyAnim) enemyAnim->SetAnimAttack(std::move(done));
    if (golemStone) {
        Player* player = Hero();
        // Activating the hidden marker runs GolemStone::OnEnable, which lowers and hides the stone
        // until the event raises it.
        golemStone->gameObject()->SetActive(true);
        const engine::Vec3 at = player ? player->transform()->position() : transform()->position();
        golemStone->transform()->SetPosition({at.x, transform()->position().y, at.z});
    }
    // Runs only when done was not moved into the animation, and after the marker is shown, so that
    // it is hidden again.
    if (!enemyAnim) done();
    tween.Kill();
    tween = engine::DelayedCall(timeDelayAttack, [this] { canAttack = true; }).SetRealtime().SetTarget(this);
}

void GolemAttack::EventDamege(engine::TrackEntry* /*trackEntry*/, const engine::Event& e) {
    if (e.name != eventATK || !golemStone) return;
    if (soundAttack && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(soundAttack, 1.0f);
    golemStone->Active(enemyBase ? enemyBase->curDame : 0);
}

void GolemAttack::GolemDie() {
    if (golemStone) golemStone->gameObject()->SetActive(false);
}

}  // namespace game

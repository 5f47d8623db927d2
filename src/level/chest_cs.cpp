/*
 * Start sets the closed state, the trigger callback begins the opening, and Burst finishes it,
 * either from the animation's end callback or directly when there is no skeleton.
 */
#include "level/chest_cs.h"

#include "app/event_log.h"
#include "app/sound_manager.h"
#include "level/spawner_coin.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/particle_system.h"
#include "player/player.h"
#include "player/spine_base.h"

namespace game {

void ChestCS::Start() {
    open = false;
    if (spine) spine->SetAnim(0, animIdle, true);
}

void ChestCS::OnTriggerEnter2D(engine::Collider2D* other) {
    if (open || !Player::OnParentOf(other)) return;
    // Set before the animation starts, so a second touch while the opening still plays cannot lead
    // to another Burst.
    open = true;
    if (soundMusic && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(soundMusic);
    if (par) par->Play();
    EventLog::Write("pickup", {{"kind", "Chest"}});
    if (spine)
        spine->SetAnim(0, animOpen, false, [this] { Burst(); });
    else
        Burst();
}

void ChestCS::Burst() {
    if (spine) spine->SetAnim(0, animOpenIdle, true);
    if (SpawnerCoin::HasInstance())
        SpawnerCoin::Instance()->SpawnerII((point ? point : transform())->position(), amountCoin);
}

}  // namespace game

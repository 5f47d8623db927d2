/*
 * Runs two separate one-time reactions. The trigger handler lights the checkpoint and hands its
 * position to the level manager, while Update compares x positions and schedules an advert
 * request. Each has its own flag, so neither waits for the other.
 */
#include "level/check_point.h"

#include "app/sound_manager.h"
#include "level/in_game_manager.h"
#include "level/level_adverts.h"
#include "level/level_map.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"
#include "player/player.h"

namespace game {

void CheckPoint::Start() {
    if (fire) fire->SetActive(false);
    if (effect) effect->SetActive(false);
    isShowIntered = false;
}

void CheckPoint::OnTriggerEnter2D(engine::Collider2D* other) {
    if (lit || !Player::OnParentOf(other)) return;
    lit = true;
    if (fire) fire->SetActive(true);
    if (effect) effect->SetActive(true);
    if (partUpRead) partUpRead->Play();
    if (sound && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(sound);
    if (InGameManager::HasInstance()) InGameManager::Instance()->SetPositionRevive(transform()->position());
}

void CheckPoint::Update() {
    if (isShowIntered || !InGameManager::HasInstance()) return;
    InGameManager* manager = InGameManager::Instance();
    const Player* hero = manager->GetPlayer();
    if (!hero || hero->transform()->position().x <= transform()->position().x) return;
    // Set before the map checks, so the enemy count is judged once, at the moment of passing; with
    // one enemy no request follows.
    isShowIntered = true;
    const LevelMap* map = manager->GetLevelMap();
    if (!map || map->NumberEnemy() < minEnemiesForAdvert) return;
    tween.Kill();
    tween = engine::DelayedCall(advertDelay, [] { LevelAdverts::ShowInterstitial("CheckPoint"); });
}

void CheckPoint::OnDisable() {
    // Without this, a checkpoint disabled within the delay would still ask for its advert.
    tween.Kill();
}

}  // namespace game

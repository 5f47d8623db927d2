/*
 * Draws a random catalogue skin at start, shows it on the statue's skeleton and hands it to the
 * hero on touch. Both steps use skinRandom, so the hero gets the skin the statue wears.
 */
#include "level/skin_cs.h"

#include "app/event_log.h"
#include "data/data_manager.h"
#include "data/skin_item_data.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/collider2d.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skin.h"
#include "player/player.h"
#include "player/spine_base.h"

namespace game {

void SkinCS::Start() {
    if (!DataManager::HasInstance() && !engine::FindObjectOfType<DataManager>()) return;
    const auto& skins = DataManager::Instance()->LstSkinItemData();
    if (skins.empty()) return;
    skinRandom = skins[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(skins.size())))];
    engine::SkeletonAnimation* skeleton = spine ? spine->Anim() : nullptr;
    if (!skeleton) return;
    engine::Skin skin("Skin");
    skin.AddSkin(skeleton->skeleton().data().FindSkin(skinRandom->NameSpine()));
    skeleton->skeleton().SetSkin(skin);
    // Slots take their setup attachments again, now looked up in the new skin; without this some
    // could keep showing the old ones.
    skeleton->skeleton().SetSlotsToSetupPose();
}

void SkinCS::OnTriggerEnter2D(engine::Collider2D* other) {
    Player* hero = Player::OnParentOf(other);
    // The statue deactivates itself after a pickup, so a further contact reported afterwards stops
    // here and is not logged twice.
    if (!hero || !gameObject()->activeSelf()) return;
    hero->SetSkin(skinRandom);
    EventLog::Write("pickup", {{"kind", "Skin"}});
    gameObject()->SetActive(false);
}

}  // namespace game

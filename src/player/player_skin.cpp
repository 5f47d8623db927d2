/*
 * Merges the character skin first and the weapon skin second into one composite, then resets the
 * slots so the attachments shown come from it.
 */
#include "player/player_skin.h"

#include "platform/skeleton/skeleton_animation.h"

namespace game {

void PlayerSkin::Start() {
    BuildSkin();
}

void PlayerSkin::BuildSkin() {
    if (!Anim) return;
    engine::Skeleton& skeleton = Anim->skeleton();
    engine::Skin skin("Skin");
    skin.AddSkin(skeleton.data().FindSkin(nameSkin));
    skin.AddSkin(skeleton.data().FindSkin(nameWeapon));
    skeleton.SetSkin(skin);
    skeleton.SetSlotsToSetupPose();
}

}  // namespace game

#pragma once

#include <string>

#include "platform/core/component.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

// Dresses a display-only hero (menus, statues): the character skin and the weapon skin it holds,
// combined once before its first frame.
class PlayerSkin final : public engine::Component {
  public:
    // Skin name of the character (a skin item's nameSpine).
    std::string nameSkin;
    // Skin name of the weapon it holds (a weapon's nameSkin); may be empty.
    std::string nameWeapon;
    // The skeleton to dress; may be null.
    engine::SkeletonAnimation* Anim = nullptr;

    // Wears a composite skin "Skin" of nameSkin and nameWeapon and resets the slots.
    void BuildSkin();

    void Start() override;
};

}  // namespace game

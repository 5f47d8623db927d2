#pragma once

#include <string>
#include <vector>

#include "data/type_weapon.h"
#include "data/weapon_id.h"

namespace engine {
class Template;
}

namespace game {

// An authored weapon. Icon is a sprite name; sounds are clip names of assets/sounds; the arrow
// and the sword trail settings are template names registered by the content.
class WeaponData {
  public:
    struct Fields {
        WeaponID id = WeaponID::NONE;
        std::string icon;
        game::TypeWeapon type = game::TypeWeapon::NONE;
        int dame = 0;  // damage bonus in percent
        std::string nameSkin;
        std::string arrowPref;
        float speed = 0;  // projectile speed, units per second
        std::vector<std::string> listSoundWeapon;
        std::string soundGetWeapon;
        std::string swordCus;
    };

    explicit WeaponData(Fields fields) : f(std::move(fields)) {}

    WeaponID ID() const { return f.id; }
    const std::string& Icon() const { return f.icon; }
    game::TypeWeapon GetTypeWeapon() const { return f.type; }
    int Dame() const { return f.dame; }
    const std::string& NameSkin() const { return f.nameSkin; }
    // The arrow template of a ranged weapon; null when none is registered under its name.
    const engine::Template* ArrowPref() const;
    const std::string& ArrowPrefName() const { return f.arrowPref; }
    float Speed() const { return f.speed; }
    const std::vector<std::string>& lstSoundATSword() const { return f.listSoundWeapon; }
    const std::string& SoundGetWeapon() const { return f.soundGetWeapon; }
    const std::string& SwordCus() const { return f.swordCus; }

  private:
    Fields f;
};

}  // namespace game

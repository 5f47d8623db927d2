/*
 * Looks the arrow template up by name on each call, skipping the search for an empty name.
 */
#include "data/weapon_data.h"

#include "platform/core/template.h"

namespace game {

const engine::Template* WeaponData::ArrowPref() const {
    if (f.arrowPref.empty()) return nullptr;
    return engine::Templates::Find(f.arrowPref);
}

}  // namespace game

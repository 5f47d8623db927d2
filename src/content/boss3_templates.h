#pragma once

namespace game::content {

// Registers the ghast, the ravager and the spider boss ("Boss_Ghast", "Boss_Ravager",
// "Boss_Spider"), their bullets and effects, and their map object types, each counted:
//  - "Ghast" (optional bool "faceLeft"): placed where it hovers before its first rise,
//  - "Ravager" (optional bool "faceLeft", int "turnMove" slams before its daze, float
//    "timeStun" seconds dazed),
//  - "SpiderBoss" (optional bool "faceLeft").
// The spider boss calls the small spiders of the monsters' templates, so those must be
// registered before a spider boss is built.
void RegisterBoss3Templates();

}  // namespace game::content

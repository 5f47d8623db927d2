#pragma once

#include <string>

#include "content/layers.h"

namespace engine {
class GameObject;
}

namespace game::content {

// The special monsters, by map type: "Golem", "StoneGolem", "Spider", "Creeper", "Enderman",
// "Skeleton" (counted), and "SmallSpider", which no map may place (a land spider's death makes
// them, and they never count).
inline constexpr const char* kMonsterTypes[] = {"Golem",    "StoneGolem", "Spider",     "Creeper",
                                                "Enderman", "Skeleton",   "SmallSpider"};

// Builds the monster of that map type (null for an unknown one). Call inside a build so that
// it wakes whole.
engine::GameObject* BuildMonster(const std::string& type);

// Names the monsters' strike layer and its rules, and registers the templates "Enemy_<type>",
// "SkeletonArrow" and "EffectCreeperBlast", and the map types above (optional properties
// "faceLeft" (bool), "speed" and "speedTarget" (float); "amount" (int) and "spread" (float) for
// a land spider).
void RegisterMonsterTemplates();

}  // namespace game::content

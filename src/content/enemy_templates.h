#pragma once

#include <string>

#include "content/layers.h"

namespace engine {
class GameObject;
}

namespace game::content {

// Tuning of one plain monster kind.
struct EnemyKind {
    std::string type;      // the map object type ("Walker")
    std::string skeleton;  // assets/skeletons/<skeleton>.json
    std::string sound;     // clips enemy_<sound>_attack, _hurt, _die
    float width = 0.7f;    // body, world units
    float height = 1.8f;
    float mass = 1;         // kg
    float speed = 2;        // patrol, units/s
    float speedTarget = 6;  // chase, units/s
    float eyeFront = 6;     // units
    float eyeBack = 3;      // units
    float reach = 1.2f;     // attack starts when the hero is this far ahead of the body's face
    float attackRadius = 0.8f;
    float timeDelayAttack = 1;  // seconds
    float forceDieX = 5;        // N·s
    float forceDieY = 5;
    int heart = 50;  // outside a level map only
    int dame = 10;
};

// The three plain monsters: a walker, a heavy and a quick one.
const EnemyKind& WalkerKind();
const EnemyKind& HeavyKind();
const EnemyKind& QuickKind();

// Builds one monster: root with body, collider, state machine, mover, attack, animation driver
// and heart bar; the turning display with the skeleton, the eyes, the reach and ground sensors
// and the attack circle; the blood burst. Call inside a build so that it wakes whole.
engine::GameObject* BuildEnemy(const EnemyKind& kind);

// Names the enemy layer, sets its collision rules, and registers the templates "Enemy_<type>"
// and the map object types "Walker", "Heavy" and "Quick" (counted; optional properties
// "faceLeft" (bool), "speed" and "speedTarget" (float)).
void RegisterEnemyTemplates();

}  // namespace game::content

#pragma once

#include "framework/event_key.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

// The entrance of a boss arena: the hero walking through it to the right opens the boss area
// once (the wall behind shows, the camera locks to the arena at size 10); the boss's counted kill
// ends it (the way on opens, the camera returns to normal).
class TriggerBoss final : public engine::Component {
  public:
    // Orthographic size of the camera in the arena, units.
    static constexpr float kArenaSize = 10;

    // Shown when the fight starts: the wall behind the hero; may be null.
    engine::GameObject* displayBoss = nullptr;
    // Present until a boss dies: the wall that bars the way on; may be null.
    engine::GameObject* disabe = nullptr;
    // The entrance line (a trigger).
    engine::BoxCollider2D* col2D = nullptr;
    // The camera room of the arena, world units.
    engine::Rect rect;

    // Each set object's collider as large as its sprite, and the object put away.
    void SetUpSupportCollider();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    void HalderEnemyDie(const EventKey::EnemyDie& e);
};

}  // namespace game

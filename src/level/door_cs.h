#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Player;
class SpineBase;

namespace EventKey {
struct EnemyDie;
}

// The exit door. Closed until the kill that completes the map's count, then open for the rest of
// the level. The hero walking in is drawn to the door's x and wins when it gets there; one
// walk-in at a time, and none when the hero cannot take WIN.
class DoorCS final : public engine::Component {
  public:
    // The trigger the hero walks into (authored).
    engine::Collider2D* col2D = nullptr;
    // Skeleton of the door (may be null) and its animations.
    SpineBase* spineDoor = nullptr;
    std::string animClose = "close";
    std::string animOpen = "open";
    // Played when the door opens (may be null).
    engine::ParticleSystem* par = nullptr;
    // Pixel-art door (may be null): frame 0 closed, frame 1 open.
    engine::SpriteRenderer* display = nullptr;
    std::string displaySprite;
    // Seconds the hero takes to walk to the door's x.
    float walkInSeconds = 1;

    bool IsOpen() const { return open; }
    // True from the accepted WIN until the walk-in ends or is broken off.
    bool IsWalkingIn() const { return walking; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    void HalderEnemyDie(const EventKey::EnemyDie& e);
    void Open();
    void EndWalkIn();

    engine::TweenHandle tweenMovePlayer;
    engine::WeakRef<Player> walker;
    bool open = false;
    bool walking = false;
};

}  // namespace game

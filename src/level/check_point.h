#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class AudioClip;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

// A checkpoint of a level map. Touched by the hero it lights up (once) and moves the revive
// point to itself; passed on x, touched or not, it asks once for an interstitial advert on maps
// with two or more enemies.
class CheckPoint final : public engine::Component {
  public:
    // Shown once lit (authored; may be null).
    engine::GameObject* fire = nullptr;
    engine::GameObject* effect = nullptr;
    // Played on lighting (may be null).
    engine::ParticleSystem* partUpRead = nullptr;
    std::shared_ptr<engine::AudioClip> sound;
    // Seconds between passing the checkpoint and the advert request.
    float advertDelay = 0.5f;
    // Fewest enemies a map needs for its checkpoints to ask for adverts.
    int minEnemiesForAdvert = 2;

    bool IsLit() const { return lit; }
    bool IsShowIntered() const { return isShowIntered; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    // The pending delayed advert request.
    engine::TweenHandle tween;
    bool isShowIntered = false;
    bool lit = false;
};

}  // namespace game

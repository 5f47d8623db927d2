#pragma once

#include <functional>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class AudioClip;
class Image;
class Sprite;
class Template;
}  // namespace engine

namespace game {

// One flying reward icon: it moves (real time, so a paused game does not hold it) to its
// destination, and on arrival plays a sound, leaves a particle effect and goes back to its pool.
class CollectionItem final : public engine::Component {
  public:
    using Callback = std::function<void()>;

    // The icon's picture (authored).
    engine::Image* icon = nullptr;
    // Screen pixels per second of the straight flight.
    float speed = 1500;
    // Played on arrival at volume 1 (authored; may be null).
    std::shared_ptr<engine::AudioClip> m_sound;
    // Spawned at the destination on arrival (authored; may be null).
    const engine::Template* parPref = nullptr;

    void Show(const engine::Sprite* sprite);
    // From startPos straight to endPos (screen pixels, linear) after `timeDelay` seconds of real
    // time; `callback` (may be empty) runs on arrival.
    void Move(engine::Vec2 startPos, engine::Vec2 endPos, Callback callback, float timeDelay);
    // Bursts from root to startPos in 0.5 s, then flies on as the short form.
    void Move(engine::Vec2 root, engine::Vec2 startPos, engine::Vec2 endPos, Callback callback,
              float timeDelay);
    // The flight this icon belongs to (0: none); set by the controller.
    int Flight() const { return flight; }
    void SetFlight(int id) { flight = id; }
    bool IsFlying() const { return tween.IsActive(); }
    // Ends the flight where it is, without arrival: the movement stops and the icon is recycled.
    void Abort();

    void OnDisable() override;

  private:
    void Arrive(engine::Vec2 endPos, const Callback& callback);
    void Place(engine::Vec2 screen);

    engine::TweenHandle tween;
    int flight = 0;
};

}  // namespace game

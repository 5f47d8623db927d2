#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/layer_mask.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

// A straight beam from this object's position: while on, a ray along `direction` finds where it
// ends (a wall, the hero, or its full length), the line is drawn to there and the hero on the
// beam takes a stunning hit every frame (the hero's protection after a stun paces the hits).
// The enderman's beam is this class; the witch's derives and draws through the hero.
class LaserBase : public engine::Component {
  public:
    // The drawn beam: two points in world space; its object is active while the beam is on.
    engine::LineRenderer* line = nullptr;
    // Layers the beam stops at (walls and the hero).
    int layerMask = engine::LayerMask::kEverything;
    // Effects at the muzzle and at the end of the beam; either may be null.
    engine::ParticleSystem* particleStart = nullptr;
    engine::ParticleSystem* particleEnd = nullptr;
    // Longest beam, world units.
    float distance = 10;
    // Unit direction of the beam (x, y).
    engine::Vec2 direction{1, 0};
    // Damage of each landed frame.
    int32_t dame = 0;
    // The beam stays on only while this holds (checked every frame before the beam acts); may
    // be empty. The owner sets it once, so the check allocates nothing.
    std::function<bool()> keepOn;

    // True while the line's object is active.
    bool OnLaser() const;
    // Switches the beam on along the x and y of `direction` with `dame`.
    void TurnOn(engine::Vec3 dir, int32_t dame);
    // Switches the beam and both end effects off.
    void TurnOff();

    void Update() override;

    // Where the last cast ended, world units (valid while on).
    engine::Vec2 EndPoint() const { return endPoint; }

  protected:
    // Where the beam is drawn to when its first hit is the hero: at the hit (a derived beam may
    // pass through to `fullPoint`).
    virtual engine::Vec2 EndOnPlayer(engine::Vec2 hitPoint, engine::Vec2 fullPoint) const;

  private:
    void SetParts(bool on);
    engine::Vec2 endPoint;
};

}  // namespace game

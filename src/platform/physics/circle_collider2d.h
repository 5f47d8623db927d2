#pragma once

#include "platform/physics/collider2d.h"

namespace engine {

// A circle of `radius` units centred on the offset; scaled by the larger of the object's x and y scales.
class CircleCollider2D final : public Collider2D {
  public:
    float radius() const { return radius_; }
    // Local units, at least 0.001.
    void SetRadius(float r);

  protected:
    LocalShape GetLocalShape() const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine

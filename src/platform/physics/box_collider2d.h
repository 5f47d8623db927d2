#pragma once

#include "platform/physics/collider2d.h"

namespace engine {

// A rectangle of `size` units centred on the offset, turned and scaled with its transform.
class BoxCollider2D final : public Collider2D {
  public:
    Vec2 size() const { return size_; }
    // Full width and height in local units; each side at least 0.001.
    void SetSize(Vec2 s);

  protected:
    LocalShape GetLocalShape() const override;

  private:
    Vec2 size_{1, 1};
};

}  // namespace engine

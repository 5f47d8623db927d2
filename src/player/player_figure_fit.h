#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/physics/layer_mask.h"
#include "platform/skeleton/skeleton_mesh.h"

namespace engine {
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace game {

// Keeps the drawn hero out of solid tiles. The figure (arms, head, weapon) is drawn wider than
// the body's collider, so at a wall it would poke into the tiles; once a frame, after the pose
// is final, this shifts the figure's node sideways just far enough that no part of the posed
// figure reaches past the nearest solid face at its height. Only the drawing moves: the body,
// the sensing boxes and therefore the statuses are untouched.
class PlayerFigureFit final : public engine::Component {
  public:
    // The skeleton on `figure`; may be null (nothing to fit).
    engine::SkeletonAnimation* skeleton = nullptr;
    // The node that is shifted, a child of the turning display (its local x points forward).
    engine::Transform* figure = nullptr;
    // What counts as solid.
    int layerMask = engine::LayerMask::kEverything;
    // World units between the heights at which the free room is measured.
    float sampleStep = 0.125f;
    // The largest shift, world units, so the figure never leaves its body.
    float maxShift = 0.35f;

    // The current shift along the figure's forward axis (negative: drawn back from a wall ahead).
    float Shift() const { return shift; }
    // Measures and applies the shift now (what LateUpdate does every frame).
    void Fit();

    void LateUpdate() override;
    void OnDisable() override;

  private:
    static constexpr int kMaxSamples = 32;

    void SetShift(float value);

    engine::SkeletonMesh mesh;  // reused every frame
    std::array<float, kMaxSamples> freeAhead{};
    std::array<float, kMaxSamples> freeBehind{};
    float shift = 0;
};

}  // namespace game

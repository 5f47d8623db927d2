#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace game {

class ItemStackView;

// The wheel's pointer: follows which segment is under it and ticks once for each segment that
// passes while the wheel spins.
class SpinArrow final : public engine::Component {
  public:
    // The tick (authored; may be null).
    std::shared_ptr<engine::AudioClip> audioSound;
    // The turning wheel and its segments, by position (set by the frame).
    engine::Transform* wheel = nullptr;
    std::vector<ItemStackView*> lstView;
    // Degrees between two segments' centres.
    float segmentAngle = 45;
    // Ticks only while true (the idle turn passes segments silently).
    bool ticking = false;

    // The segment under the pointer; null before the wheel has one.
    ItemStackView* ViewCol() const { return viewCol; }
    // The index of the segment whose centre is nearest the pointer at the top, for a wheel turned
    // `angleZ` degrees (any value, not reduced), with segment i laid `i * segmentAngle` degrees
    // counter-clockwise from the top.
    static int SegmentUnder(float angleZ, int count, float segmentAngle);

    void LateUpdate() override;

  private:
    ItemStackView* viewCol = nullptr;
};

}  // namespace game

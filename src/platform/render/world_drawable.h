#pragma once

#include "platform/core/component.h"

namespace engine {

class DrawContext;

// Anything drawn in the world by the camera. Drawn in order of sorting layer, then sorting order,
// then depth (larger z, farther away, first), then creation. Registered with the renderer for its
// whole life; only those enabled on active objects draw.
class WorldDrawable : public Component {
  public:
    WorldDrawable();
    ~WorldDrawable() override;

    int sortingLayer = 0;
    int sortingOrder = 0;

    // Draws this frame's picture into the context (world units through ctx.WorldToPixels).
    virtual void Draw(DrawContext& ctx) = 0;

    // Creation order, the last tie-break of the sort.
    uint64_t drawSequence() const { return drawSequence_; }

  private:
    uint64_t drawSequence_ = 0;
};

}  // namespace engine

#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

// The flowing surface of lava: the texture offset grows by `speed` every frame, and the
// renderer shows it through the frames of its sprite, each the texture shifted by a step.
// Frame x + y * framesX is the texture shifted by x / framesX of its width and y / framesY of
// its height (as a texture offset: positive x flows left).
class LavaMove final : public engine::Component {
  public:
    // Drawn with the shifted frames; the renderer on this object when null.
    engine::SpriteRenderer* spriteRenderer = nullptr;
    // Texture widths and heights per second.
    engine::Vec2 speed{0.5f, 0};
    // The texture offset so far; it grows without wrapping.
    engine::Vec2 currentOffet{0, 0};
    // Shifted frames per texture width; rows of them make the vertical steps.
    int framesX = 16;

    // The frame shown for an offset (frames of a `framesX` by `framesY` grid).
    static int FrameFor(engine::Vec2 offset, int framesX, int framesY);

    void Start() override;
    void Update() override;

  private:
    // The renderer's own set of frames, taken at Start; empty when it has none to scroll.
    std::vector<const engine::Sprite*> currentMaterial;
    int framesY = 1;
};

}  // namespace game

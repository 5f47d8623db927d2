/*
 * Scrolls a surface by swapping sprites instead of moving a texture. Start works out the grid from
 * the sprite's frame count and caches the frames; Update advances the offset and FrameFor turns it
 * into an index into that cache. An empty cache switches the scrolling off, which is how a failed
 * Start leaves the component.
 */
#include "level/lava_move.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"

namespace game {

namespace {
// The step of a wrapped offset (0 <= step < steps).
int Step(float offset, int steps) {
    // Subtracting the floor wraps negative offsets too: -0.25 becomes 0.75, which is step 12 of
    // 16.
    const float wrapped = offset - std::floor(offset);
    const int step = static_cast<int>(std::floor(wrapped * static_cast<float>(steps)));
    // A tiny negative offset can round to exactly 1 after wrapping, giving step == steps, one past
    // the last frame.
    return step < 0 ? 0 : (step >= steps ? steps - 1 : step);
}
}  // namespace

int LavaMove::FrameFor(engine::Vec2 offset, int framesX, int framesY) {
    if (framesX < 1 || framesY < 1) return 0;
    return Step(offset.x, framesX) + Step(offset.y, framesY) * framesX;
}

void LavaMove::Start() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    currentMaterial.clear();
    if (!spriteRenderer || !spriteRenderer->sprite || framesX < 1) return;
    const std::string& name = spriteRenderer->sprite->name;
    const int count = engine::SpriteLibrary::FrameCount(name);
    // Rows must be full, or FrameFor could index past the cache: 32 frames with framesX 16 make 2
    // rows, while 40 are refused.
    if (count < framesX || count % framesX != 0) {
        engine::Log::Warning("[Lava] The sprite has no grid of shifted frames to flow with\n <content>: " +
                             name);
        return;
    }
    framesY = count / framesX;
    currentMaterial.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        currentMaterial.push_back(engine::SpriteLibrary::Get(name, i));
}

void LavaMove::Update() {
    if (currentMaterial.empty()) return;
    currentOffet = currentOffet + speed * engine::Time::deltaTime();
    const engine::Sprite* frame =
        currentMaterial[static_cast<size_t>(FrameFor(currentOffet, framesX, framesY))];
    if (frame) spriteRenderer->sprite = frame;
}

}  // namespace game

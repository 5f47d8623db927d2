#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/render_device.h"

namespace engine {

struct Sprite;

// One sprite frame scaled (nearest) and tinted once into a texture of its own, at the size it is
// drawn in output pixels, so that repeating it is a plain unscaled copy: on a software renderer a
// scaled, tinted, blended copy that crosses the target's edge costs several full-screen passes.
// Rebuilt only when the frame, the size, the tint or the device changes.
class TileCache {
  public:
    TileCache() = default;
    ~TileCache();
    TileCache(const TileCache&) = delete;
    TileCache& operator=(const TileCache&) = delete;

    // The texture of `sprite` at w x h pixels tinted by `tint` (multiplied as the renderer's
    // colour modulation does, 0..255 integer steps); 0 when the device cannot make it.
    TextureId Get(RenderDevice& device, const Sprite& sprite, int w, int h, Color tint);
    // Frees the texture if its device is still the current one.
    void Release();

  private:
    uint64_t serial_ = 0;  // device the texture lives on
    TextureId texture_ = 0;
    const Sprite* sprite_ = nullptr;
    const uint32_t* source_ = nullptr;  // the frame's pixels when built (a replaced frame rebuilds)
    int w_ = 0, h_ = 0;
    uint32_t tint_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace engine

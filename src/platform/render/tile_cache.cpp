/*
 * Bakes a sprite's pixels, scaled and tinted on the CPU, into one texture and hands that texture
 * out again while the request stays the same. Get compares the request with the key of its last
 * build; on a mismatch it drops the old texture, stores the new key and resamples. The device
 * serial ties a texture id to its device, so an id left from another device is forgotten, not
 * destroyed.
 */
#include "platform/render/tile_cache.h"

#include <algorithm>
#include <cstring>

#include "platform/render/sprite.h"

namespace engine {

TileCache::~TileCache() {
    Release();
}

void TileCache::Release() {
    RenderDevice* device = RenderDevice::Current();
    if (texture_ && device && device->serial() == serial_) device->DestroyTexture(texture_);
    texture_ = 0;
    serial_ = 0;
}

TextureId TileCache::Get(RenderDevice& device, const Sprite& sprite, int w, int h, Color tint) {
    const uint32_t packed = PackRGBA8(tint);
    if (texture_ && serial_ == device.serial() && sprite_ == &sprite && source_ == sprite.pixels.data() &&
        w_ == w && h_ == h && tint_ == packed)
        return texture_;
    if (serial_ == device.serial() && texture_) device.DestroyTexture(texture_);
    texture_ = 0;
    // The key is stored before the size checks, but a failed build leaves texture_ at 0, so the
    // next call tries again.
    serial_ = device.serial();
    sprite_ = &sprite;
    source_ = sprite.pixels.data();
    w_ = w;
    h_ = h;
    tint_ = packed;
    const int sw = sprite.width, sh = sprite.height;
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0 ||
        sprite.pixels.size() < static_cast<size_t>(sw) * static_cast<size_t>(sh))
        return 0;
    uint8_t mod[4];
    std::memcpy(mod, &packed, 4);
    pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Nearest texels stepped in 16.16 fixed point from half a step in, as SDL's scaling copies
    // pick them, so a copy of the cache shows what a scaled draw of the frame would.
    const int64_t stepX = (static_cast<int64_t>(sw) << 16) / w, stepY = (static_cast<int64_t>(sh) << 16) / h;
    for (int y = 0; y < h; ++y) {
        // With 4 texels over 8 pixels the step is 32768 and the start 16384: pixels 0 and 1 give
        // texel 0, pixel 2 gives (16384 + 65536) >> 16 = 1.
        const int sy = std::min(sh - 1, static_cast<int>((stepY / 2 + y * stepY) >> 16));
        for (int x = 0; x < w; ++x) {
            const int sx = std::min(sw - 1, static_cast<int>((stepX / 2 + x * stepX) >> 16));
            uint8_t px[4];
            std::memcpy(px, &sprite.pixels[static_cast<size_t>(sy * sw + sx)], 4);
            // A tint byte of 255 keeps the channel; 200 under 128 becomes 25600 / 255 = 100.
            for (int k = 0; k < 4; ++k)
                px[k] = static_cast<uint8_t>(px[k] * mod[k] / 255);
            std::memcpy(&pixels_[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)],
                        px, 4);
        }
    }
    texture_ = device.CreateTexture(w, h, pixels_.data());
    return texture_;
}

}  // namespace engine

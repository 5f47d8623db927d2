/*
 * Runs SDL's software renderer over a surface in memory, so that drawn frames can be read back as
 * pixels. Create builds the surface, then the renderer on it, and hands both to the device, which
 * frees them in reverse order. SDL may batch draw commands, so both Present and ReadPixels flush
 * before the surface is relied on.
 */
#include "platform/sdl/offscreen_device.h"

#include <cstring>

#include "platform/core/log.h"

namespace engine {

std::unique_ptr<RenderDevice> CreateOffscreenDevice(int w, int h) {
    return sdl::OffscreenDevice::Create(w, h);
}

namespace sdl {

OffscreenDevice::OffscreenDevice(SDL_Surface* surface, SDL_Renderer* renderer, int w, int h)
    : SdlRenderDevice(renderer), surface_(surface) {
    // Output and logical size are equal, which gives scale 1 and no offsets.
    SetLetterbox(Letterbox::Fit(w, h, w, h));
}

OffscreenDevice::~OffscreenDevice() {
    // Textures and the renderer go before the surface they draw on.
    DestroyAllTextures();
    SDL_DestroyRenderer(renderer_);
    // The base destructor runs after this body and must find null here, not the destroyed
    // renderer.
    renderer_ = nullptr;
    SDL_FreeSurface(surface_);
}

std::unique_ptr<OffscreenDevice> OffscreenDevice::Create(int w, int h) {
    // Each side must be 1 to 16384; this is tested before SDL allocates anything.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        Log::Error("[Render] Offscreen size out of range: " + std::to_string(w) + "x" + std::to_string(h));
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("[Render] Cannot make the offscreen surface\n <error>: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("[Render] Cannot make the software renderer\n <error>: ") + SDL_GetError());
        // No device owns the surface yet, so this path has to free it itself.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<OffscreenDevice>(surface, renderer, w, h);
}

void OffscreenDevice::Present() {
    SDL_RenderFlush(renderer_);
}

bool OffscreenDevice::ReadPixels(std::vector<uint32_t>& rgba8) {
    SDL_RenderFlush(renderer_);
    rgba8.resize(static_cast<size_t>(surface_->w * surface_->h));
    // Source rows are surface pitch bytes apart, while the result is packed at w * 4 bytes a row.
    // RGBA32 means the bytes lie in R, G, B, A order on any endianness.
    return SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels,
                             surface_->pitch, SDL_PIXELFORMAT_RGBA32, rgba8.data(), surface_->w * 4) == 0;
}

}  // namespace sdl
}  // namespace engine

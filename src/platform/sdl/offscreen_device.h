#pragma once

#include <memory>

#include "platform/sdl/sdl_render_device.h"

namespace engine {

// A device that draws into memory with SDL's software renderer; needs no display and no SDL video.
// Null (with a log line) if SDL cannot make the surface.
std::unique_ptr<RenderDevice> CreateOffscreenDevice(int w, int h);

namespace sdl {

// The software-rendered surface behind CreateOffscreenDevice.
class OffscreenDevice final : public SdlRenderDevice {
  public:
    // Use Create; the constructor takes ownership of both.
    OffscreenDevice(SDL_Surface* surface, SDL_Renderer* renderer, int w, int h);
    ~OffscreenDevice() override;
    static std::unique_ptr<OffscreenDevice> Create(int w, int h);

    void Present() override;
    bool ReadPixels(std::vector<uint32_t>& rgba8) override;

  protected:
    SDL_Surface* TargetSurface() override { return surface_; }

  private:
    SDL_Surface* surface_;
};

}  // namespace sdl
}  // namespace engine

#include "platform/sdl/window_device.h"

#include "platform/core/log.h"

namespace engine::sdl {

std::unique_ptr<WindowDevice> WindowDevice::Create(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) {
        Log::Error(std::string("[Render] Cannot open the window\n <error>: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rflags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("[Render] Cannot make a renderer for the window\n <error>: ") +
                   SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::make_unique<WindowDevice>(window, renderer, options);
}

WindowDevice::WindowDevice(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options)
    : SdlRenderDevice(renderer), window_(window), options_(options), fullscreen_(options.fullscreen) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        Log::Info(std::string("[Render] Renderer ") + info.name +
                  (vsync_ ? " with vsync" : " without vsync"));
    }
    UpdateLayout();
}

WindowDevice::~WindowDevice() {
    DestroyAllTextures();
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_DestroyWindow(window_);
}

void WindowDevice::UpdateLayout() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        SDL_GetWindowSize(window_, &w, &h);
    SetLetterbox(options_.letterbox ? Letterbox::Fit(w, h, options_.logicalWidth, options_.logicalHeight)
                                    : Letterbox::FollowAspect(w, h, options_.logicalHeight));
}

void WindowDevice::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("[Render] Cannot change full screen\n <error>: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
    UpdateLayout();
}

int WindowDevice::windowWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int WindowDevice::windowHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

}  // namespace engine::sdl

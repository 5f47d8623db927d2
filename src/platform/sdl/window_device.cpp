#include "platform/sdl/window_device.h"

#include <SDL_syswm.h>

#include <algorithm>

#include "platform/core/log.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine::sdl {

namespace {

// Whether something answers the window's full-screen requests. On X11 that is a window manager
// of the common (EWMH) kind, which announces itself on the root window; a bare X server (Xvfb,
// a kiosk) has none, and SDL's request would change nothing but its own idea of the size.
bool WindowManagerAnswersFullscreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &data);
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return found;
#else
    (void)window;
    return true;
#endif
}

// Whether OpenGL on this display could only be a software rasteriser. An X server that offers
// neither DRI extension nor NVIDIA's own GLX path (Xvfb, a remote display) cannot hand GL a GPU, so
// Mesa draws with llvmpipe: measured on Home at 1280x720, that spreads 2.7 cores where SDL's
// software renderer holds the same 60 fps on one, and starting it delays the first frame by some
// 150-400 ms. Any extension found, or no X11 at all, counts as a GPU.
bool OpenGlIsSoftware(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    for (const char* name : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(info.info.x11.display, name, &opcode, &event, &error)) return false;
    }
    return true;
#else
    (void)window;
    return false;
#endif
}

}  // namespace

std::unique_ptr<WindowDevice> WindowDevice::Create(const WindowOptions& options) {
    // Full screen comes after the window exists, by the same road as the toggle.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) {
        Log::Error(std::string("[Render] Cannot open the window\n <error>: ") + SDL_GetError());
        return nullptr;
    }
    // A software renderer draws into the window's surface; SDL would otherwise show that surface
    // through an OpenGL texture (on a machine without a GPU, a second software rasteriser running
    // on every core). Presenting it directly (X11 shared memory) costs a copy. The environment
    // variable of the same name still decides when set.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 rflags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    // A renderer the player or a script names (SDL_RENDER_DRIVER) is always the one used.
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((!named || !*named) && OpenGlIsSoftware(window)) rflags = SDL_RENDERER_SOFTWARE;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rflags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("[Render] Cannot make a renderer for the window\n <error>: ") +
                   SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    auto device = std::make_unique<WindowDevice>(window, renderer, options);
    if (options.fullscreen) device->SetFullscreen(true);
    return device;
}

WindowDevice::WindowDevice(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options)
    : SdlRenderDevice(renderer), window_(window), options_(options) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !software_;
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

bool WindowDevice::UpdateLayout() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        SDL_GetWindowSize(window_, &w, &h);
    const Letterbox& old = letterbox();
    if (old.outputWidth == w && old.outputHeight == h && layoutDone_) return false;
    layoutDone_ = true;
    SetLetterbox(options_.letterbox ? Letterbox::Fit(w, h, options_.logicalWidth, options_.logicalHeight)
                                    : Letterbox::FollowAspect(w, h, options_.logicalHeight,
                                                              options_.minAspect, options_.maxAspect));
    return true;
}

void WindowDevice::SetFullscreen(bool on) {
    if (on == fullscreen_) return;
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        if (WindowManagerAnswersFullscreen(window_)) {
            if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
                Log::Warning(std::string("[Render] Cannot change full screen\n <error>: ") + SDL_GetError());
                return;
            }
            coveredByHand_ = false;
        } else {
            SDL_Rect display{0, 0, 0, 0};
            if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0) {
                Log::Warning(std::string("[Render] Cannot change full screen\n <error>: ") + SDL_GetError());
                return;
            }
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
            coveredByHand_ = true;
        }
    } else {
        if (coveredByHand_) {
            SDL_SetWindowBordered(window_, SDL_TRUE);
        } else if (SDL_SetWindowFullscreen(window_, 0) != 0) {
            Log::Warning(std::string("[Render] Cannot change full screen\n <error>: ") + SDL_GetError());
            return;
        }
        coveredByHand_ = false;
        if (windowed_.w > 0 && windowed_.h > 0) {
            SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
            SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        }
    }
    fullscreen_ = on;
    UpdateLayout();
}

SDL_Surface* WindowDevice::TargetSurface() {
    // The software renderer keeps drawing on the window's surface (fetched again after a resize).
    return software_ ? SDL_GetWindowSurface(window_) : nullptr;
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

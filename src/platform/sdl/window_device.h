#pragma once

#include <memory>
#include <string>

#include "platform/sdl/sdl_render_device.h"

namespace engine::sdl {

// How the game's window opens.
struct WindowOptions {
    std::string title = "Blockblade";
    int width = 1280, height = 720;  // points, when not full screen
    bool fullscreen = false;
    bool vsync = true;
    // The logical view the game draws: logicalHeight rows as wide as the window's aspect asks
    // between minAspect and maxAspect (bars beyond), or with `letterbox` a fixed logicalWidth x
    // logicalHeight with bars.
    bool letterbox = false;
    int logicalWidth = 1920, logicalHeight = 1080;
    float minAspect = 4.0f / 3.0f, maxAspect = 21.0f / 9.0f;
};

// A resizable, high-DPI aware SDL window with an accelerated renderer (software if none), drawing
// a logical view scaled to fit with bars. Needs SDL video initialised.
class WindowDevice final : public SdlRenderDevice {
  public:
    // Null (with a log line) when the window cannot open.
    static std::unique_ptr<WindowDevice> Create(const WindowOptions& options);
    WindowDevice(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options);
    ~WindowDevice() override;

    // Re-reads the drawable size and recomputes the view; true when the view changed (the loop
    // calls it every frame, so no size change is missed whatever events the system sends).
    bool UpdateLayout();
    // Desktop full screen (the display's own mode, no mode switch). Where no window manager
    // answers full-screen requests (a bare X server) the window is made borderless and laid over
    // the whole display instead. Leaving restores the window's earlier place and size.
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    // True when presenting waits for the screen's refresh (the loop then needs no pacing).
    bool vsyncActive() const { return vsync_; }
    SDL_Window* window() const { return window_; }
    // Window size in points (mouse coordinates).
    int windowWidth() const;
    int windowHeight() const;

  protected:
    SDL_Surface* TargetSurface() override;

  private:
    SDL_Window* window_;
    WindowOptions options_;
    bool fullscreen_ = false;
    bool coveredByHand_ = false;  // full screen made by hand (no window manager)
    bool layoutDone_ = false;
    SDL_Rect windowed_{0, 0, 0, 0};  // place and size (points) before full screen
    bool vsync_ = false;
    bool software_ = false;  // SDL's software renderer, drawing on the window's surface
};

}  // namespace engine::sdl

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
    // The logical view the game draws: letterboxed at logicalWidth x logicalHeight, or (with
    // letterbox off) logicalHeight rows as wide as the window's aspect asks.
    bool letterbox = true;
    int logicalWidth = 1920, logicalHeight = 1080;
};

// A resizable, high-DPI aware SDL window with an accelerated renderer (software if none), drawing
// a logical view scaled to fit with bars. Needs SDL video initialised.
class WindowDevice final : public SdlRenderDevice {
  public:
    // Null (with a log line) when the window cannot open.
    static std::unique_ptr<WindowDevice> Create(const WindowOptions& options);
    WindowDevice(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options);
    ~WindowDevice() override;

    // Recomputes the letterbox after the window changed size or moved to another screen.
    void UpdateLayout();
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    // True when presenting waits for the screen's refresh (the loop then needs no pacing).
    bool vsyncActive() const { return vsync_; }
    SDL_Window* window() const { return window_; }
    // Window size in points (mouse coordinates).
    int windowWidth() const;
    int windowHeight() const;

  private:
    SDL_Window* window_;
    WindowOptions options_;
    bool fullscreen_;
    bool vsync_ = false;
};

}  // namespace engine::sdl

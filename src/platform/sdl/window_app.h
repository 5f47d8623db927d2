#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/sdl/sdl_input_pump.h"
#include "platform/sdl/window_device.h"
#include "platform/sdl/window_placement.h"

namespace engine::sdl {

// The windowed main loop: events into the input layer, Engine::Step with the real elapsed time,
// Renderer::RenderFrame, present, then a wait so frames come at most 60 a second. F11 and
// Alt+Enter toggle full screen; the view follows every change of the drawable size. Needs a current Engine
// while running.
class WindowApp {
  public:
    struct Callbacks {
        // Minimised (true) or restored (false). Empty: Engine::SendApplicationPause.
        std::function<void(bool)> onPause;
        // Window focus gained (true) or lost (false). Empty: Engine::SendApplicationFocus.
        std::function<void(bool)> onFocus;
        // The window was closed (after the loop ends). Empty: Engine::SendApplicationQuit.
        std::function<void()> onQuit;
        // Before each frame's step; returning false ends the loop (e.g. after --frames N).
        std::function<bool()> beforeFrame;
        // After the frame is drawn, before it is shown (screenshots).
        std::function<void(RenderDevice&)> afterRender;
    };

    WindowApp(WindowOptions options, Callbacks callbacks);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // Initialises SDL video, events and game controllers and opens the window; false (logged) on
    // failure. The window device becomes RenderDevice::Current().
    bool Open();
    // Runs frames until the window closes, RequestQuit, or beforeFrame says stop; returns 0, or 1
    // when the window could not open.
    int Run();
    // Ends the loop after the current frame.
    void RequestQuit() { quit_ = true; }
    // Before Open: the window opens at `placement` (fitted to the displays: a saved position off
    // every display is dropped) instead of the options' size and full screen. With `save`, the
    // window's place, size and full screen go to the preference store as the player changes them
    // and when the loop ends (the caller flushes the store).
    void RestorePlacement(const WindowPlacement& placement, bool save);
    // The window's windowed place and size and its full screen, as last seen.
    const WindowPlacement& placement() const { return placement_; }
    WindowDevice* device() const { return device_.get(); }

    // Frame length the loop keeps to, microseconds.
    static constexpr int64_t kFrameMicros = 1000000 / 60;

  private:
    void PumpEvents();
    void HandleWindowEvent(const SDL_WindowEvent& e);
    // Re-reads the drawable size; the input layer hears of every change of the logical screen.
    void SyncLayout();
    // Re-reads the windowed place and size (nothing while full screen, minimised or maximised).
    void TrackPlacement();
    // The usable areas of the displays, the primary first.
    static std::vector<ScreenArea> Displays();

    WindowOptions options_;
    Callbacks callbacks_;
    std::unique_ptr<WindowDevice> device_;
    SdlInputPump pump_;
    bool quit_ = false;
    bool minimised_ = false;
    bool sdlStarted_ = false;
    bool restore_ = false, savePlacement_ = false;
    WindowPlacement placement_;
    int screenWidth_ = 0, screenHeight_ = 0;  // logical screen the input layer was told of
};

// Opens the window and runs it; `perFrame` (may be empty) runs before each frame's step.
int RunWindowed(const WindowOptions& options, std::function<void()> perFrame);

}  // namespace engine::sdl

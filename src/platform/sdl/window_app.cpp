/*
 * Opens the window and drives the game from it until quit. Run calls Open, then repeats one cycle:
 * drain SDL's events, sync the layout, step the engine by the measured time, render, present and
 * wait for the next frame's deadline. Window events are answered here, and what is left goes to
 * the input pump with the current letterbox. The window's placement is tracked along the way, so
 * that it can be saved at the end and restored by a later Open. Focus, pause and quit notices go
 * to the callback when one is set, otherwise to the engine.
 */
#include "platform/sdl/window_app.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"

namespace engine::sdl {

namespace {
// Init and quit share this mask, because SDL counts references per subsystem.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// The floating-point factor turns the counter into a double before multiplying, so the product
// cannot overflow 64 bits. A counter of 25,000,000 at 10,000,000 ticks a second gives 2,500,000.
int64_t NowMicros() {
    static const Uint64 frequency = SDL_GetPerformanceFrequency();
    return static_cast<int64_t>(SDL_GetPerformanceCounter() * 1000000.0 / static_cast<double>(frequency));
}
}  // namespace

WindowApp::WindowApp(WindowOptions options, Callbacks callbacks)
    : options_(std::move(options)), callbacks_(std::move(callbacks)) {}

// Controllers and the device go before the subsystems they depend on. The current device is
// cleared only if it is this one, so another window's stays in place.
WindowApp::~WindowApp() {
    pump_.CloseControllers();
    if (RenderDevice::Current() == device_.get()) RenderDevice::SetCurrent(nullptr);
    device_.reset();
    if (sdlStarted_) SDL_QuitSubSystem(kSubsystems);
}

bool WindowApp::Open() {
    if (device_) return true;
    // Fingers are read as touches; mouse clicks stay mouse clicks (no copies either way).
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::Error(std::string("[Render] SDL video failed to start\n <error>: ") + SDL_GetError());
        return false;
    }
    // Set before the device is created, so that the destructor also shuts SDL down when creation
    // fails.
    sdlStarted_ = true;
    WindowOptions options = options_;
    if (restore_) {
        // The display list needs the video subsystem, so the fit has to come after the init above.
        placement_ = placement_.FitTo(Displays());
        options.width = placement_.width;
        options.height = placement_.height;
        // Full screen after the window is in place, so that it covers the display it is on.
        options.fullscreen = false;
    }
    device_ = WindowDevice::Create(options);
    if (!device_) return false;
    if (restore_) {
        if (placement_.hasPosition()) SDL_SetWindowPosition(device_->window(), placement_.x, placement_.y);
        if (placement_.fullscreen) device_->SetFullscreen(true);
    }
    RenderDevice::SetCurrent(device_.get());
    SyncLayout();
    TrackPlacement();
    return true;
}

// Only stores the wish: Open applies it while creating the device, so call this before Run. With
// `save`, Run writes the placement back when its loop ends.
void WindowApp::RestorePlacement(const WindowPlacement& placement, bool save) {
    placement_ = placement;
    restore_ = true;
    savePlacement_ = save;
}

std::vector<ScreenArea> WindowApp::Displays() {
    std::vector<ScreenArea> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{0, 0, 0, 0};
        // Falls back to the full bounds when the usable ones are unavailable; a display failing
        // both is left out.
        if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
        displays.push_back({r.x, r.y, r.w, r.h});
    }
    return displays;
}

void WindowApp::TrackPlacement() {
    if (!device_) return;
    placement_.fullscreen = device_->fullscreen();
    const Uint32 flags = SDL_GetWindowFlags(device_->window());
    // Full screen, minimised and maximised windows keep the last normal rectangle. A 1280x720
    // window taken to full screen is remembered as 1280x720 plus the flag, so leaving full screen
    // later has a size to return to.
    if (device_->fullscreen() ||
        (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0)
        return;
    SDL_GetWindowPosition(device_->window(), &placement_.x, &placement_.y);
    SDL_GetWindowSize(device_->window(), &placement_.width, &placement_.height);
}

void WindowApp::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            SyncLayout();
            TrackPlacement();
            break;
        case SDL_WINDOWEVENT_MOVED:
            TrackPlacement();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            const bool focused = e.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            if (callbacks_.onFocus)
                callbacks_.onFocus(focused);
            else if (Engine::Exists())
                Engine::Current().SendApplicationFocus(focused);
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED: {
            const bool paused = e.event == SDL_WINDOWEVENT_MINIMIZED;
            // Restored also follows a maximise; only a real change is a notice.
            if (paused == minimised_) break;
            minimised_ = paused;
            if (callbacks_.onPause)
                callbacks_.onPause(paused);
            else if (Engine::Exists())
                Engine::Current().SendApplicationPause(paused);
            break;
        }
        default:
            break;
    }
}

void WindowApp::SyncLayout() {
    device_->UpdateLayout();
    // Called every frame, so Input hears only of real size changes.
    if (device_->width() == screenWidth_ && device_->height() == screenHeight_) return;
    screenWidth_ = device_->width();
    screenHeight_ = device_->height();
    Input::SetScreenSize(screenWidth_, screenHeight_);
}

void WindowApp::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            // The rest of the queue is still drained; Run checks the flag afterwards.
            quit_ = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(e.window);
            continue;
        }
        // Key repeats are skipped, so holding F11 toggles once.
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            const SDL_Scancode sc = e.key.keysym.scancode;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            if (sc == SDL_SCANCODE_F11 ||
                (alt && (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER))) {
                device_->ToggleFullscreen();
                SyncLayout();
                TrackPlacement();
                continue;  // the toggle is the window's, not the game's
            }
        }
        pump_.Handle(e, device_->letterbox(), device_->windowWidth(), device_->windowHeight());
    }
}

int WindowApp::Run() {
    if (!Open()) return 1;
    int64_t last = NowMicros();
    int64_t deadline = last + kFrameMicros;
    while (!quit_) {
        PumpEvents();
        if (quit_) break;
        // Some systems resize without an event (or before the renderer knows): look every frame.
        SyncLayout();
        if (callbacks_.beforeFrame && !callbacks_.beforeFrame()) break;
        const int64_t now = NowMicros();
        const int64_t elapsed = std::max<int64_t>(now - last, 0);
        last = now;
        if (Engine::Exists()) Engine::Current().Step(elapsed);
        // The step or a callback may have made another device current.
        RenderDevice::SetCurrent(device_.get());
        Renderer::RenderFrame(*device_);
        if (callbacks_.afterRender) callbacks_.afterRender(*device_);
        device_->Present();
        // Keep to 60 a second when presenting does not wait (software renderer, no vsync). With
        // vsync the screen paces; only a fast screen (over 100 Hz) is slowed down.
        const int64_t after = NowMicros();
        // A frame of 10 ms or more counts as paced by the screen. At 144 Hz a frame lasts about 7
        // ms, so it falls through to the delay below.
        if (device_->vsyncActive() && after - now >= 10000) {
            deadline = after + kFrameMicros;
        } else if (after < deadline) {
            // Rounds down to whole milliseconds: 5,500 microseconds left waits 5 ms. The deadline
            // then advances from its old value, not from the wake-up time, so small timing errors
            // do not add up.
            SDL_Delay(static_cast<Uint32>((deadline - after) / 1000));
            deadline += kFrameMicros;
        } else {
            deadline = after + kFrameMicros;  // late: start a fresh schedule rather than rush
        }
    }
    TrackPlacement();
    // Before the quit notice, which flushes the preference store.
    if (savePlacement_) placement_.Save();
    if (callbacks_.onQuit)
        callbacks_.onQuit();
    else if (Engine::Exists())
        Engine::Current().SendApplicationQuit();
    return 0;
}

// An empty `perFrame` leaves the hook unset. The wrapper returns true each time, so the hook
// cannot end the loop itself. The result is Run's: 1 if the window did not open, otherwise 0.
int RunWindowed(const WindowOptions& options, std::function<void()> perFrame) {
    WindowApp::Callbacks callbacks;
    if (perFrame)
        callbacks.beforeFrame = [perFrame] {
            perFrame();
            return true;
        };
    WindowApp app(options, std::move(callbacks));
    return app.Run();
}

}  // namespace engine::sdl

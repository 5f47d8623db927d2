// Blockblade: the command line, then the window loop or the headless loop.
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/application_notices.h"
#include "app/command_line.h"
#include "content/content.h"
#include "content/run_options.h"
#include "content/scenes.h"
#include "platform/audio/audio.h"
#include "platform/audio/sdl_mixer.h"
#include "platform/audio/sound_library.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/input_pump.h"
#include "platform/input/input_script.h"
#include "platform/render/render_device.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_library.h"
#include "platform/sdl/offscreen_device.h"
#include "platform/sdl/window_app.h"
#include "platform/storage/prefs.h"
#include "platform/storage/storage.h"

namespace {

volatile std::sig_atomic_t gStopRequested = 0;
void OnSignal(int) {
    gStopRequested = 1;
}

// Draws the current frame on the offscreen device and writes it as a PNG.
bool SaveScreenshot(engine::RenderDevice& device, const std::string& path) {
    engine::Renderer::RenderFrame(device);
    device.Present();
    const bool ok = device.SavePng(path);
    if (ok) engine::Log::Info("screenshot " + path);
    return ok;
}

// The frame --screenshot draws: the one asked for, else the last of --frames.
int ScreenshotFrame(const game::CommandLine& cl) {
    if (cl.screenshotFile.empty()) return -1;
    return cl.screenshotFrame >= 0 ? cl.screenshotFrame : cl.frames - 1;
}

// Runs frames of exactly 1/60 s until the frame limit, a scripted quit or a signal.
int RunHeadless(const game::CommandLine& cl, const engine::InputScript* script) {
    engine::Engine engine;
    engine.GetService<engine::InputPump>().SetScript(script);
    engine::SoundLibrary::Main().LoadAll(engine::Assets::Root());
    game::content::InstallShellServices();
    // With --screenshot the offscreen device exists from the start, so everything that keeps
    // textures between frames (after-image trails, cached texts) has them when the shot is drawn.
    const int shotFrame = ScreenshotFrame(cl);
    std::unique_ptr<engine::RenderDevice> offscreen;
    if (shotFrame >= 0) {
        offscreen = engine::CreateOffscreenDevice(1920, 1080);
        if (!offscreen) return 1;
        engine::RenderDevice::SetCurrent(offscreen.get());
        engine::SpriteLibrary::Prepare(*offscreen);
    }
    if (!engine::SceneManager::LoadSceneNow(game::content::FirstScene(cl.sandbox))) return 1;
    int status = 0;
    for (int frame = 0; cl.frames < 0 || frame < cl.frames; ++frame) {
        if (gStopRequested || (script && script->QuitRequested(frame))) break;
        // Frame lengths alternate 16666/16667 us so that 60 frames are exactly one second.
        const int64_t micros = (frame + 1) * 1000000LL / 60 - frame * 1000000LL / 60;
        engine.Step(micros);
        if (frame == shotFrame && !SaveScreenshot(*offscreen, cl.screenshotFile)) status = 1;
    }
    game::ApplicationNotices::OnQuit();
    engine::RenderDevice::SetCurrent(nullptr);
    return status;
}

// The window: real time, paced to 60 frames a second; closing it quits normally.
int RunWindowed(const game::CommandLine& cl, const engine::InputScript* script) {
    engine::Engine engine;
    engine.GetService<engine::InputPump>().SetScript(script);
    engine::sdl::WindowOptions options;
    options.fullscreen = cl.fullscreen;
    const int shotFrame = ScreenshotFrame(cl);
    engine::sdl::WindowApp::Callbacks callbacks;
    // Losing focus or being minimised pauses the game (which saves); closing quits.
    callbacks.onPause = [](bool minimised) { game::ApplicationNotices::OnWindowMinimised(minimised); };
    callbacks.onFocus = [](bool focused) { game::ApplicationNotices::OnWindowFocus(focused); };
    callbacks.onQuit = [] { game::ApplicationNotices::OnQuit(); };
    callbacks.beforeFrame = [&] {
        const int frame = engine::Time::frameCount() + 1;
        if (gStopRequested || (cl.frames >= 0 && frame >= cl.frames)) return false;
        return !(script && script->QuitRequested(frame));
    };
    callbacks.afterRender = [&](engine::RenderDevice& device) {
        if (engine::Time::frameCount() == shotFrame && device.SavePng(cl.screenshotFile))
            engine::Log::Info("screenshot " + cl.screenshotFile);
    };
    engine::sdl::WindowApp app(options, callbacks);
    if (!app.Open()) {
        std::fprintf(stderr, "blockblade: the window could not open (try --headless)\n");
        return 1;
    }
    engine::Audio::SetMixer(engine::SdlMixer::Open());
    engine::SoundLibrary::Main().LoadAll(engine::Assets::Root());
    game::content::InstallShellServices();
    int status = 1;
    if (engine::SceneManager::LoadSceneNow(game::content::FirstScene(cl.sandbox))) status = app.Run();
    // The audio device closes before SDL shuts down.
    engine::Audio::SetMixer(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = game::CommandLine::Parse(args, error);
    if (!parsed) {
        std::fprintf(stderr, "blockblade: %s\nTry 'blockblade --help'.\n", error.c_str());
        return 2;
    }
    const game::CommandLine& cl = *parsed;
    if (cl.help) {
        std::fputs(game::CommandLine::Usage().c_str(), stdout);
        return 0;
    }

    engine::InputScript script;
    if (!cl.inputFile.empty()) {
        auto loaded = engine::InputScript::LoadFile(cl.inputFile);
        if (auto* message = std::get_if<std::string>(&loaded)) {
            std::fprintf(stderr, "blockblade: %s\n", message->c_str());
            return 2;
        }
        script = std::get<engine::InputScript>(std::move(loaded));
    }

    if (!cl.logFile.empty()) engine::Log::SetFile(cl.logFile);
    if (!cl.dataDir.empty()) {
        engine::Storage::SetDataFolder(cl.dataDir);
    } else if (char* pref = SDL_GetPrefPath("Blockblade", "Blockblade")) {
        engine::Storage::SetDataFolder(pref);
        SDL_free(pref);
    }
    // Without --seed every run differs; the seed is logged so that any run can be replayed.
    const uint64_t seed =
        cl.seed ? *cl.seed
                : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::Seed(seed);
    engine::Log::Info("seed " + std::to_string(seed));

    // Options of parts of the game still to come: accepted now so that scripts keep working, and
    // said plainly until they act.
    if (cl.autoplay) engine::Log::Warning("--autoplay: the built-in player is not in the game yet");
    if (cl.ads != "fill") engine::Log::Warning("--ads: adverts are not in the game yet");
    if (cl.offline) engine::Log::Warning("--offline: nothing in the game asks for the network yet");

    auto& options = game::content::Options();
    options.level = cl.level;
    options.sandbox = cl.sandbox;
    options.autoplay = cl.autoplay;
    options.offline = cl.offline;
    options.ads = cl.ads;
    options.traceFile = cl.traceFile;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    game::content::RegisterContent();
    const engine::InputScript* scriptPtr = cl.inputFile.empty() ? nullptr : &script;
    return cl.headless ? RunHeadless(cl, scriptPtr) : RunWindowed(cl, scriptPtr);
}

// Blockblade: the command line, then the window loop or the headless loop.
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/application_notices.h"
#include "app/command_line.h"
#include "app/event_log.h"
#include "autoplay/auto_player.h"
#include "content/ads_content.h"
#include "content/content.h"
#include "content/input_bindings.h"
#include "content/run_options.h"
#include "content/scenes.h"
#include "data/data_manager.h"
#include "data/item_id.h"
#include "data/player_data.h"
#include "platform/audio/audio.h"
#include "platform/audio/sdl_mixer.h"
#include "platform/audio/sound_library.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/input_pump.h"
#include "platform/input/input_script.h"
#include "platform/render/render_device.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_library.h"
#include "platform/sdl/offscreen_device.h"
#include "platform/sdl/window_app.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"
#include "platform/storage/storage.h"
#include "ui/desktop/comfort_options.h"
#include "ui/desktop/quit_frame.h"
#include "ui/desktop/window_pause.h"

namespace {

volatile std::sig_atomic_t gStopRequested = 0;
void OnSignal(int) {
    gStopRequested = 1;
}

// What a run writes besides the game itself: the events it can see from outside the game's
// subsystems (scene changes, inventory changes, the record written) and the --record script.
// Costs nothing per frame when neither file was asked for.
class RunWatch {
  public:
    RunWatch(const game::CommandLine& cl, const engine::InputScript* script)
        : script_(script), recordPath_(cl.recordFile) {
        stocks_.reserve(64);
    }

    // After each frame's step.
    void AfterFrame(int frame) {
        framesRun_ = frame + 1;
        if (!recordPath_.empty()) Record(frame);
        if (!game::EventLog::IsOpen()) return;
        if (engine::Scene* scene = engine::SceneManager::GetActiveScene(); scene && scene->name() != scene_) {
            scene_ = scene->name();
            game::EventLog::Write("scene", {{"name", scene_}});
        }
        WatchInventory();
    }

    // After the quit notice: the record was written when the data manager lives.
    void AfterQuit() {
        if (game::EventLog::IsOpen()) {
            WatchInventory();
        }
        game::EventLog::Close();
        if (!recordPath_.empty()) {
            record_ += std::to_string(framesRun_) + " quit\n";
            std::ofstream(recordPath_, std::ios::binary | std::ios::trunc) << record_;
        }
    }

  private:
    // Keys from the input state (the keyboard's and the script's alike), the rest from the script.
    void Record(int frame) {
        const std::string prefix = std::to_string(frame) + " ";
        for (int k = 1; k < engine::kKeyCodeCount; ++k) {
            const auto key = static_cast<engine::KeyCode>(k);
            if (engine::Input::GetKeyDown(key))
                record_ += prefix + "keydown " + std::string(engine::KeyName(key)) + "\n";
            if (engine::Input::GetKeyUp(key))
                record_ += prefix + "keyup " + std::string(engine::KeyName(key)) + "\n";
        }
        if (script_) script_->AppendVirtualActions(frame, record_);
        // The built-in player's controls, fed after this frame for the next one.
        if (engine::Engine::Exists())
            if (auto* autoplay = engine::Engine::Current().FindService<game::AutoPlayer>())
                autoplay->TakeRecord(record_);
    }

    // Every change of a saved holding, as the amount added (negative: removed) and the new total.
    void WatchInventory() {
        if (!game::DataManager::HasInstance()) return;
        const auto& eventory = game::DataManager::Instance()->GetPlayerData().eventory;
        const bool first = !seenRecord_;
        seenRecord_ = true;
        for (const game::ItemStack& stack : eventory) {
            const int32_t id = static_cast<int32_t>(stack.GetItemID());
            auto it =
                std::find_if(stocks_.begin(), stocks_.end(), [id](const auto& s) { return s.first == id; });
            if (it == stocks_.end()) it = stocks_.insert(stocks_.end(), {id, first ? stack.Amount() : 0});
            if (it->second != stack.Amount()) {
                game::EventLog::Write(
                    "item", {{"id", id}, {"delta", stack.Amount() - it->second}, {"total", stack.Amount()}});
                it->second = stack.Amount();
            }
        }
    }

    const engine::InputScript* script_;
    std::string recordPath_;
    std::string record_;
    std::string scene_;
    std::vector<std::pair<int32_t, int32_t>> stocks_;  // item id, amount last seen
    bool seenRecord_ = false;
    int framesRun_ = 0;
};

RunWatch* gWatch = nullptr;
// The run's seed (the house adverts draw their load times from their own sequence of it).
uint64_t gSeed = 1;

// A run that quits before the launch made the data manager (--frames 0 or 1) still loads and
// writes the record, as every normal quit does.
void EnsureDataManager() {
    if (game::DataManager::HasInstance()) return;
    if (const engine::Template* manager = engine::Templates::Find("DataManager"))
        engine::Instantiate(*manager, nullptr);
}

// Complete writes of the record so far; the quit must add one.
int gSaves = 0;
// Why the quit lost the player's progress; empty when it did not.
std::string gQuitSaveFault;

// The quit notice, which saves; a save that did not complete fails the run.
void Quit() {
    EnsureDataManager();
    const int before = gSaves;
    game::ApplicationNotices::OnQuit();
    if (game::DataManager::HasInstance() && gSaves == before) {
        const std::string& why = engine::Storage::LastWriteError();
        gQuitSaveFault = "the record could not be saved at quit\n <path>: " + game::DataManager::SavePath() +
                         (why.empty() ? std::string() : "\n <error>: " + why);
    }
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

// --autoplay: the built-in player works the controls from the end of each frame.
void InstallAutoPlayer(const game::CommandLine& cl, engine::Engine& engine) {
    if (cl.autoplay) engine.GetService<game::AutoPlayer>().SetRecording(!cl.recordFile.empty());
}

// Runs frames of exactly 1/60 s until the frame limit, a scripted quit or a signal.
int RunHeadless(const game::CommandLine& cl, const engine::InputScript* script) {
    engine::Engine engine;
    engine.GetService<engine::InputPump>().SetScript(script);
    InstallAutoPlayer(cl, engine);
    engine::SoundLibrary::Main().LoadAll(engine::Assets::Root());
    game::content::InstallShellServices();
    game::content::InstallAdServices(gSeed);
    // With --screenshot the offscreen device exists from the start, so everything that keeps
    // textures between frames (after-image trails, cached texts) has them when the shot is drawn.
    const int shotFrame = ScreenshotFrame(cl);
    // The screen the interface lays itself out on is the picture's (or --size's), so a 4:3 shot
    // is laid out for 4:3 instead of a 16:9 layout squeezed into it.
    if (cl.width > 0 && cl.height > 0) engine::Input::SetScreenSize(cl.width, cl.height);
    std::unique_ptr<engine::RenderDevice> offscreen;
    if (shotFrame >= 0) {
        offscreen =
            engine::CreateOffscreenDevice(cl.width > 0 ? cl.width : 1920, cl.height > 0 ? cl.height : 1080);
        if (!offscreen) return 1;
        engine::RenderDevice::SetCurrent(offscreen.get());
        engine::SpriteLibrary::Prepare(*offscreen);
    }
    if (!engine::SceneManager::LoadSceneNow(game::content::FirstScene(cl.sandbox))) return 1;
    int status = 0;
    for (int frame = 0; cl.frames < 0 || frame < cl.frames; ++frame) {
        if (gStopRequested || game::QuitFrame::QuitRequested() || (script && script->QuitRequested(frame)))
            break;
        // Frame lengths alternate 16666/16667 us so that 60 frames are exactly one second.
        const int64_t micros = (frame + 1) * 1000000LL / 60 - frame * 1000000LL / 60;
        engine.Step(micros);
        gWatch->AfterFrame(frame);
        if (frame == shotFrame && !SaveScreenshot(*offscreen, cl.screenshotFile)) status = 1;
    }
    Quit();
    gWatch->AfterQuit();
    engine::RenderDevice::SetCurrent(nullptr);
    return status;
}

// The window: real time, paced to 60 frames a second; closing it quits normally.
int RunWindowed(const game::CommandLine& cl, const engine::InputScript* script) {
    engine::Engine engine;
    engine.GetService<engine::InputPump>().SetScript(script);
    InstallAutoPlayer(cl, engine);
    engine::sdl::WindowOptions options;
    options.fullscreen = cl.fullscreen;
    if (cl.width > 0) {
        options.width = cl.width;
        options.height = cl.height;
    }
    const int shotFrame = ScreenshotFrame(cl);
    engine::sdl::WindowApp::Callbacks callbacks;
    // Losing focus or being minimised pauses the game (which saves); closing quits.
    callbacks.onPause = [](bool minimised) {
        game::WindowPause::SetMinimised(minimised);
        game::ApplicationNotices::OnWindowMinimised(minimised);
    };
    callbacks.onFocus = [](bool focused) { game::ApplicationNotices::OnWindowFocus(focused); };
    callbacks.onQuit = [] {
        Quit();
        gWatch->AfterQuit();
    };
    callbacks.beforeFrame = [&] {
        const int frame = engine::Time::frameCount() + 1;
        if (frame > 0) gWatch->AfterFrame(frame - 1);
        if (gStopRequested || game::QuitFrame::QuitRequested() || (cl.frames >= 0 && frame >= cl.frames))
            return false;
        return !(script && script->QuitRequested(frame));
    };
    callbacks.afterRender = [&](engine::RenderDevice& device) {
        if (engine::Time::frameCount() == shotFrame && device.SavePng(cl.screenshotFile))
            engine::Log::Info("screenshot " + cl.screenshotFile);
    };
    engine::sdl::WindowApp app(options, callbacks);
    // The window as the player left it; --size and --fullscreen choose for this run only.
    engine::sdl::WindowPlacement placement = engine::sdl::WindowPlacement::Load({});
    if (cl.width > 0) {
        placement.width = cl.width;
        placement.height = cl.height;
    }
    if (cl.fullscreen) placement.fullscreen = true;
    app.RestorePlacement(placement, cl.width <= 0 && !cl.fullscreen);
    if (!app.Open()) {
        std::fprintf(stderr, "blockblade: the window could not open (try --headless)\n");
        return 1;
    }
    engine::Audio::SetMixer(engine::SdlMixer::Open());
    // The store button opens the browser only in a window; headless runs open nothing.
    engine::Services::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    // Clips render on two workers while the first screens run, and are kept for the next start.
    engine::SoundLibrary::Main().SetCacheFolder(engine::Storage::PathInData("cache"));
    engine::SoundLibrary::Main().LoadAll(engine::Assets::Root());
    engine::SoundLibrary::Main().Prefetch();
    game::content::InstallShellServices();
    game::content::InstallAdServices(gSeed);
    int status = 1;
    if (engine::SceneManager::LoadSceneNow(game::content::FirstScene(cl.sandbox))) status = app.Run();
    // The audio device closes before SDL shuts down.
    engine::SoundLibrary::Main().StopPrefetch();
    engine::Audio::SetMixer(nullptr);
    return status;
}

// The first file of the command line that cannot be used, as a message; empty when all can.
std::string CheckFiles(const game::CommandLine& cl) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!cl.mapFile.empty() && (!fs::is_regular_file(cl.mapFile, ec) || !std::ifstream(cl.mapFile)))
        return "--map: the file " + cl.mapFile + " cannot be read";
    // Outputs are opened for appending (which creates them): the run truncates them itself.
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--trace", &cl.traceFile}, {"--record", &cl.recordFile}, {"--log", &cl.logFile}};
    for (const auto& [option, path] : outputs) {
        if (path->empty()) continue;
        if (fs::is_directory(*path, ec) || !std::ofstream(*path, std::ios::app))
            return std::string(option) + ": the file " + *path + " cannot be written";
    }
    if (!cl.screenshotFile.empty()) {
        const fs::path folder = fs::path(cl.screenshotFile).parent_path();
        if (fs::is_directory(cl.screenshotFile, ec) || !fs::is_directory(folder.empty() ? "." : folder, ec))
            return "--screenshot: the file " + cl.screenshotFile + " cannot be written";
    }
    return {};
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
        // Scripts may name only the game's own buttons and axis.
        engine::InputScript::Names names;
        for (int a = 0; a < game::content::InputBindings::kActionCount; ++a)
            names.buttons.emplace_back(game::content::InputBindings::ButtonName(
                static_cast<game::content::InputBindings::Action>(a)));
        names.axes.emplace_back(game::content::InputBindings::kHorizontal);
        auto loaded = engine::InputScript::LoadFile(cl.inputFile, names);
        if (auto* message = std::get_if<std::string>(&loaded)) {
            std::fprintf(stderr, "blockblade: %s\n", message->c_str());
            return 2;
        }
        script = std::get<engine::InputScript>(std::move(loaded));
    }

    // Files the run reads or writes are checked before anything starts, so a typo is refused at
    // once instead of surfacing (or not) at the end.
    std::string fault = CheckFiles(cl);
    if (fault.empty() && !cl.eventsFile.empty() && !game::EventLog::Open(cl.eventsFile, fault))
        fault = "--events: the file " + cl.eventsFile + " cannot be written";
    if (!fault.empty()) {
        std::fprintf(stderr, "blockblade: %s\n", fault.c_str());
        return 2;
    }
    // Every complete write of the record, at a pause or at quit alike.
    game::DataManager::SetOnSaved([] {
        ++gSaves;
        if (game::EventLog::IsOpen()) game::EventLog::Write("save");
    });

    if (!cl.logFile.empty()) engine::Log::SetFile(cl.logFile);
    // SDL's pref path would turn an empty XDG_DATA_HOME into "/Blockblade/Blockblade/": the
    // storage's own rule decides, here as everywhere.
    const std::string dataDir = cl.dataDir.empty() ? engine::Storage::DefaultDataFolder() : cl.dataDir;
    if (dataDir.empty()) {
        std::fprintf(stderr, "blockblade: no data folder (HOME is not set): give --data-dir DIR\n");
        return 2;
    }
    engine::Storage::SetDataFolder(dataDir);
    game::ComfortOptions::Apply();
    // Without --seed every run differs; the seed is logged so that any run can be replayed.
    const uint64_t seed =
        cl.seed ? *cl.seed
                : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::Seed(seed);
    gSeed = seed;
    engine::Log::Info("seed " + std::to_string(seed));
    engine::Log::Info("assets " + engine::Assets::Root());
    if (std::error_code ec; !std::filesystem::is_directory(engine::Assets::Root(), ec)) {
        std::fprintf(stderr,
                     "blockblade: the game's assets are missing (no folder %s; an installed game keeps them "
                     "in share/blockblade/assets beside its bin folder)\n",
                     engine::Assets::Root().c_str());
        return 1;
    }

    auto& options = game::content::Options();
    options.level = cl.level;
    options.sandbox = cl.sandbox;
    options.autoplay = cl.autoplay;
    options.offline = cl.offline;
    options.ads = cl.ads;
    options.traceFile = cl.traceFile;
    options.mapFile = cl.mapFile;
    options.openFrame = cl.openFrame;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    game::content::RegisterContent();
    const engine::InputScript* scriptPtr = cl.inputFile.empty() ? nullptr : &script;
    RunWatch watch(cl, scriptPtr);
    gWatch = &watch;
    int status = cl.headless ? RunHeadless(cl, scriptPtr) : RunWindowed(cl, scriptPtr);
    if (!gQuitSaveFault.empty()) {
        std::fprintf(stderr, "blockblade: %s\n", gQuitSaveFault.c_str());
        if (status == 0) status = 1;
    }
    return status;
}

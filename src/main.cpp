// Blockblade: the command line, then the window loop or the headless loop.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "content/content.h"
#include "content/run_options.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/input_pump.h"
#include "platform/input/input_script.h"
#include "platform/storage/prefs.h"
#include "platform/storage/storage.h"

namespace {

volatile std::sig_atomic_t gStopRequested = 0;
void OnSignal(int) {
    gStopRequested = 1;
}

// Runs frames of exactly 1/60 s until the frame limit, a scripted quit or a signal.
int RunHeadless(const game::CommandLine& cl, const engine::InputScript* script) {
    engine::Engine engine;
    engine.GetService<engine::InputPump>().SetScript(script);
    if (!engine::SceneManager::LoadSceneNow(game::content::FirstScene(cl.sandbox))) return 1;
    for (int frame = 0; cl.frames < 0 || frame < cl.frames; ++frame) {
        if (gStopRequested || (script && script->QuitRequested(frame))) break;
        // Frame lengths alternate 16666/16667 us so that 60 frames are exactly one second.
        const int64_t micros = (frame + 1) * 1000000LL / 60 - frame * 1000000LL / 60;
        engine.Step(micros);
    }
    engine.SendApplicationQuit();
    engine::Prefs::Save();
    return 0;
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
    if (!cl.dataDir.empty()) engine::Storage::SetDataFolder(cl.dataDir);
    // Without --seed every run differs; the seed is logged so that any run can be replayed.
    const uint64_t seed =
        cl.seed ? *cl.seed
                : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::Seed(seed);
    engine::Log::Info("seed " + std::to_string(seed));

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
    return RunHeadless(cl, cl.inputFile.empty() ? nullptr : &script);
}

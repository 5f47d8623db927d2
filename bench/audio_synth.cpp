// Synthesis speed of every recipe in assets/sounds and assets/music, and of the whole start-up load.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_library.h"
#include "platform/audio/synth.h"

namespace {

void RenderRecipe(benchmark::State& state, const std::string& path) {
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Synth::RenderFile(path));
}

void LoadEverything(benchmark::State& state) {
    for (auto _ : state) {
        engine::SoundLibrary library;
        benchmark::DoNotOptimize(library.LoadAll(BLOCKBLADE_ASSET_DIR));
    }
}
BENCHMARK(LoadEverything)->Unit(benchmark::kMillisecond);

// One benchmark per recipe file, registered before main runs them.
const bool registered = [] {
    for (const char* folder : {"sounds", "music"}) {
        for (const auto& e :
             std::filesystem::directory_iterator(std::filesystem::path(BLOCKBLADE_ASSET_DIR) / folder)) {
            if (e.path().extension() != ".json") continue;
            benchmark::RegisterBenchmark(("Render/" + e.path().stem().string()).c_str(), RenderRecipe,
                                         e.path().string())
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace

// Start-up and synthesis cost of the game's sounds: checking every recipe (what a start pays),
// rendering all of them on one thread and on the two prefetch workers, reading them back from
// the disk cache, and rendering each recipe alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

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

// What every start pays: read and check each recipe, render nothing.
void LoadEverything(benchmark::State& state) {
    for (auto _ : state) {
        engine::SoundLibrary library;
        benchmark::DoNotOptimize(library.LoadAll(BLOCKBLADE_ASSET_DIR));
    }
}
BENCHMARK(LoadEverything)->Unit(benchmark::kMillisecond);

// Every clip rendered: on the calling thread (0 workers) or on the prefetch workers.
void RenderEverything(benchmark::State& state) {
    const auto workers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::SoundLibrary library;
        library.LoadAll(BLOCKBLADE_ASSET_DIR);
        if (workers == 0) {
            for (const std::string& name : library.Names())
                benchmark::DoNotOptimize(library.Get(name)->data().data());
        } else {
            library.Prefetch(workers);
            library.StopPrefetch(false);
        }
    }
}
BENCHMARK(RenderEverything)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every clip read back from a warm disk cache (a second start of the window).
void ReadEverythingFromCache(benchmark::State& state) {
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() / ("blockblade_bench_cache_" + std::to_string(::getpid()));
    {
        engine::SoundLibrary warm;
        warm.SetCacheFolder(cache.string());
        warm.LoadAll(BLOCKBLADE_ASSET_DIR);
        warm.Prefetch(2);
        warm.StopPrefetch(false);
    }
    for (auto _ : state) {
        engine::SoundLibrary library;
        library.SetCacheFolder(cache.string());
        library.LoadAll(BLOCKBLADE_ASSET_DIR);
        for (const std::string& name : library.Names())
            benchmark::DoNotOptimize(library.Get(name)->data().data());
    }
    std::filesystem::remove_all(cache);
}
BENCHMARK(ReadEverythingFromCache)->Unit(benchmark::kMillisecond);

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

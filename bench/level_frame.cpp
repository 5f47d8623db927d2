// Cost of one game frame of level 3 with every monster awake: logic, physics and drawing on the
// offscreen device, as the headless game runs it. And the busiest level's frame without drawing
// (logic and physics), with the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "content/ads_content.h"
#include "content/content.h"
#include "content/game_scene.h"
#include "content/run_options.h"
#include "enemies/enemy_base.h"
#include "platform/audio/sound_library.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/process_state.h"
#include "platform/core/scene_manager.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_library.h"
#include "platform/sdl/offscreen_device.h"
#include "platform/storage/storage.h"
#include "services/app_open_ad_manager.h"

namespace {

// Heap allocations of this thread while counting is on.
std::atomic<long> gAllocations{0};
thread_local bool counting = false;

void* Allocate(std::size_t size) {
    if (counting) gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int64_t kFrameMicros = 16667;

void BM_Level3Frame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "blockblade_bench_level";
    std::filesystem::create_directories(data);
    engine::Storage::SetDataFolder(data.string());
    game::content::RunOptions& options = game::content::Options();
    options.level = 2;
    options.ads = "nofill";
    options.mapFile = engine::Assets::Root() + "/Maps/level_03.tmj";

    engine::Engine e;
    engine::SoundLibrary::Main().LoadAll(engine::Assets::Root());
    game::content::RegisterContent();
    game::content::InstallAdServices(1);
    auto device = engine::CreateOffscreenDevice(1920, 1080);
    if (!device) {
        state.SkipWithError("no offscreen device");
        return;
    }
    engine::RenderDevice::SetCurrent(device.get());
    engine::SpriteLibrary::Prepare(*device);
    if (!engine::SceneManager::LoadSceneNow(game::content::GameScene::kSceneName)) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    // A second of play lets the map build, the monsters land and their patrols start.
    for (int i = 0; i < 60; ++i)
        e.Step(kFrameMicros);
    std::vector<engine::Rigidbody2D*> bodies;
    for (game::EnemyBase* enemy : engine::FindObjectsOfType<game::EnemyBase>())
        if (enemy->Rg2D()) bodies.push_back(enemy->Rg2D());
    if (bodies.empty()) {
        state.SkipWithError("level 3 has no monsters");
        return;
    }
    engine::Renderer::RenderFrame(*device);  // fills the atlas and the text cache
    for (auto _ : state) {
        for (engine::Rigidbody2D* body : bodies)
            body->WakeUp();
        e.Step(kFrameMicros);
        engine::Renderer::RenderFrame(*device);
        device->Present();
    }
    state.counters["monsters"] = static_cast<double>(bodies.size());
    engine::RenderDevice::SetCurrent(nullptr);
}
BENCHMARK(BM_Level3Frame)->Unit(benchmark::kMillisecond);

// The busiest map (level 39: twelve monsters, twenty coins, three fire rays), every monster kept
// awake, nothing drawn: what the game's logic and physics cost a frame. "allocs/frame" counts the
// heap allocations of the measured frames.
void BM_BusiestLevelLogicFrame(benchmark::State& state) {
    engine::ProcessState::ResetAll();  // nothing of the benchmark before (registries, options) remains
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "blockblade_bench_busiest";
    std::filesystem::create_directories(data);
    engine::Storage::SetDataFolder(data.string());
    game::content::RunOptions& options = game::content::Options();
    options.level = 38;
    // Adverts fill, as by default, without the first app-open advert, which would pause the level
    // (under nofill the retries would be counted, a few a second).
    options.ads = "fill";
    game::AppOpenAdManager::ConfigOpenApp = false;
    options.mapFile = engine::Assets::Root() + "/Maps/level_39.tmj";

    engine::Engine e;
    engine::SoundLibrary::Main().LoadAll(engine::Assets::Root());
    game::content::RegisterContent();
    game::content::InstallAdServices(1);
    if (!engine::SceneManager::LoadSceneNow(game::content::GameScene::kSceneName)) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    for (int i = 0; i < 60; ++i)
        e.Step(kFrameMicros);
    std::vector<engine::Rigidbody2D*> bodies;
    for (game::EnemyBase* enemy : engine::FindObjectsOfType<game::EnemyBase>())
        if (enemy->Rg2D()) bodies.push_back(enemy->Rg2D());
    if (bodies.empty()) {
        state.SkipWithError("level 39 has no monsters");
        return;
    }
    gAllocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        counting = true;
        for (engine::Rigidbody2D* body : bodies)
            body->WakeUp();
        e.Step(kFrameMicros);
        counting = false;
        ++frames;
    }
    state.counters["monsters"] = static_cast<double>(bodies.size());
    state.counters["allocs/frame"] =
        frames > 0 ? static_cast<double>(gAllocations.load()) / static_cast<double>(frames) : 0.0;
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    game::AppOpenAdManager::ConfigOpenApp = true;
}
BENCHMARK(BM_BusiestLevelLogicFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

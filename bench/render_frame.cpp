// Cost of drawing one offscreen 1280x720 frame on SDL's software renderer: 2,000 sprites and 200
// world texts; the home screen as a first start shows it; and the level with the most monsters
// (map level 7, players' 8) with the built-in player fighting through it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "autoplay/auto_player.h"
#include "content/ads_content.h"
#include "content/content.h"
#include "content/run_options.h"
#include "platform/audio/sound_library.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/sdl/offscreen_device.h"
#include "platform/storage/storage.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int64_t kFrameMicros = 16667;

void BM_OffscreenFrame(benchmark::State& state) {
    engine::Engine e;
    auto device = engine::CreateOffscreenDevice(kWidth, kHeight);
    if (!device) {
        state.SkipWithError("no offscreen device");
        return;
    }
    engine::RenderDevice::SetCurrent(device.get());
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(7);
    const char* sprites[] = {"tiles/meadow", "tiles/desert", "tiles/snow", "tiles/fire", "props/crate"};
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-12, 12), y(-7, 7), turn(0, 360);
    const int spriteCount = static_cast<int>(state.range(0));
    for (int i = 0; i < spriteCount; ++i) {
        engine::GameObject* go = engine::GameObject::Create("s");
        go->transform()->SetPosition({x(rng), y(rng), 0});
        if (i % 10 == 0) go->transform()->SetLocalEulerAngles({0, 0, turn(rng)});
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(sprites[i % 5]);
        r->sortingOrder = i % 7;
    }
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* go = engine::GameObject::Create("t");
        go->transform()->SetPosition({x(rng), y(rng), 0});
        auto* t = go->AddComponent<engine::TextMesh>();
        t->text = std::to_string(10 + i % 90);
        t->fontSize = 12;
        t->sortingOrder = 10;
    }
    e.Step(16667);
    engine::Renderer::RenderFrame(*device);  // fills the atlas and the text cache
    for (auto _ : state) {
        engine::Renderer::RenderFrame(*device);
        device->Present();
    }
    state.SetItemsProcessed(state.iterations() * (spriteCount + 200));
    engine::RenderDevice::SetCurrent(nullptr);
}
BENCHMARK(BM_OffscreenFrame)->Arg(2000)->Unit(benchmark::kMillisecond);

// Runs the game's own content offscreen: `open` names a frame to open at once (Home's), else
// `mapLevel` is played by the built-in player. Only the drawing is timed; each iteration first
// steps the game one frame untimed, so the picture moves as it does in play.
void RunGameFrames(benchmark::State& state, const std::string& open, int mapLevel) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "blockblade_bench_render";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::Storage::SetDataFolder(data.string());
    game::content::RunOptions& options = game::content::Options();
    options = {};
    options.ads = "nofill";
    options.openFrame = open;
    options.level = mapLevel;
    options.autoplay = mapLevel >= 0;

    engine::Engine e;
    if (options.autoplay) e.GetService<game::AutoPlayer>();
    engine::SoundLibrary::Main().LoadAll(engine::Assets::Root());
    game::content::RegisterContent();
    game::content::InstallAdServices(1);
    auto device = engine::CreateOffscreenDevice(kWidth, kHeight);
    if (!device) {
        state.SkipWithError("no offscreen device");
        return;
    }
    engine::RenderDevice::SetCurrent(device.get());
    engine::SpriteLibrary::Prepare(*device);
    if (!engine::SceneManager::LoadSceneNow(game::content::FirstScene(false))) {
        state.SkipWithError("the scene did not load");
        return;
    }
    // Two seconds let the screen settle (panels slide in, monsters land and meet the hero).
    for (int i = 0; i < 120; ++i)
        e.Step(kFrameMicros);
    engine::Renderer::RenderFrame(*device);  // fills the caches
    for (auto _ : state) {
        state.PauseTiming();
        e.Step(kFrameMicros);
        state.ResumeTiming();
        engine::Renderer::RenderFrame(*device);
        device->Present();
    }
    engine::RenderDevice::SetCurrent(nullptr);
}

void BM_HomeDraw(benchmark::State& state) {
    RunGameFrames(state, "HomeFrame", -1);
}
BENCHMARK(BM_HomeDraw)->Unit(benchmark::kMillisecond);

void BM_BusyLevelDraw(benchmark::State& state) {
    RunGameFrames(state, "", 7);
}
BENCHMARK(BM_BusyLevelDraw)->Unit(benchmark::kMillisecond);

}  // namespace

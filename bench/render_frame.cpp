// Cost of drawing one offscreen 1280x720 frame of 2,000 sprites and 200 world texts.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/sdl/offscreen_device.h"

namespace {

void BM_OffscreenFrame(benchmark::State& state) {
    engine::Engine e;
    auto device = engine::CreateOffscreenDevice(1280, 720);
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

}  // namespace

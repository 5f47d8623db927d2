// Cost of one engine frame with many live components.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace {

// Both callbacks do one float operation, so the measured time is mostly the engine's own cost of
// calling them.
class Spinner : public engine::Component {
  public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
    void FixedUpdate() override { angle -= 0.5f; }
};

void BM_FrameWithComponents(benchmark::State& state) {
    engine::Engine e;
    // The argument counts components, not objects: 1000 gives 100 objects with ten Spinners each.
    const int count = static_cast<int>(state.range(0));
    // Ten components per object, a hundred objects per parent: a typical shallow tree.
    for (int i = 0; i < count / 10; ++i) {
        engine::GameObject* go = engine::GameObject::Create("o");
        for (int c = 0; c < 10; ++c)
            go->AddComponent<Spinner>();
    }
    // Steps once before timing, so the first frame after creation stays out of the result.
    e.Step(16667);
    for (auto _ : state)
        e.Step(16667);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroyObjects(benchmark::State& state) {
    engine::Engine e;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            engine::GameObject* go = engine::GameObject::Create("tmp");
            go->AddComponent<Spinner>();
            engine::Destroy(go);
        }
        // The step belongs to the timed work, so frame work caused by the 100 objects just made
        // and destroyed is counted too.
        e.Step(16667);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndDestroyObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

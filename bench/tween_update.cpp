/*
 * Measures engine steps while many endless tweens write into one array, a slot each.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/engine.h"
#include "platform/tween/tween.h"

namespace {

// One frame of the scheduler with 10,000 running float tweens (looping, so none ends).
void BM_TweenUpdate(benchmark::State& state) {
    engine::Engine e;
    const int count = static_cast<int>(state.range(0));
    // Sized once, because the tweens keep pointers into it that a reallocation would leave
    // dangling.
    std::vector<float> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        // Durations run from 1 to 10.999 seconds, so the tweens do not all turn round together.
        engine::Tween::Float(0, 1, 1.0f + 0.001f * static_cast<float>(i), [v](float x) { *v = x; })
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        e.Step(16667);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenUpdate)->Arg(10000);

}  // namespace

// One physics step with 300 moving bodies in a tile level, and 1,000 ray casts and 1,000 circle
// overlaps against the same level.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/tile_merger.h"

namespace {

using namespace engine;

constexpr int kWidth = 120;
constexpr int kHeight = 30;

// A walled room 120x30 tiles with a floor, platforms every few tiles and 300 boxes and balls.
struct Level {
    Engine engine;
    std::vector<Rigidbody2D*> bodies;

    Level() {
        // Indexed as rows[y][x], with row 0 at the bottom; the merge callback below must use the
        // same order.
        std::vector<std::string> rows(kHeight, std::string(kWidth, '.'));
        for (int x = 0; x < kWidth; ++x)
            rows[0][x] = rows[1][x] = '#';
        for (int y = 0; y < kHeight; ++y)
            rows[y][0] = rows[y][kWidth - 1] = '#';
        // Platforms are 12 tiles long, 30 apart, in rows 6, 12, 18 and 24. Odd multiples of 6
        // start at x 5 (5, 35, 65, 95), even ones at 20 (20, 50, 80); a platform at 110 would end
        // past the room, so the loop stops before it.
        for (int y = 6; y < kHeight - 2; y += 6)
            for (int x = (y / 6) % 2 ? 5 : 20; x + 12 < kWidth; x += 30)
                for (int i = 0; i < 12; ++i)
                    rows[y][x + i] = '#';
        TileMerger::Build(TileMerger::Merge(kWidth, kHeight, [&](int x, int y) { return rows[y][x] == '#'; }),
                          "tiles", nullptr);
        // A fixed seed gives every Level the same layout, so runs can be compared.
        std::mt19937 rng(3);
        // The ranges keep body centres inside the side walls and above the two floor rows: x from
        // 2 to 118, y from 3 to 27.
        std::uniform_real_distribution<float> ux(2, kWidth - 2), uy(3, kHeight - 3), uv(-4, 4);
        for (int i = 0; i < 300; ++i) {
            GameObject* go = GameObject::Create("body");
            go->transform()->SetPosition({ux(rng), uy(rng), 0});
            auto* rb = go->AddComponent<Rigidbody2D>();
            // Odd bodies are boxes and even ones balls, 150 of each, both 0.8 across.
            if (i % 2)
                go->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
            else
                go->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
            rb->SetVelocity({uv(rng), uv(rng)});
            bodies.push_back(rb);
        }
        // Lets the bodies fall and spread before a benchmark starts measuring.
        for (int i = 0; i < 50; ++i)
            engine.Step(Time::kFixedStepMicros);
    }
    // Keeps the bodies moving so the step never idles on sleeping bodies.
    void Stir(int frame) {
        // Each call pushes 30 of the 300 bodies, so ten consecutive frames reach each body once.
        // Stepping by 10 keeps the parity of the index: frame 3 sends bodies 3, 13 and on to 293
        // right, frame 4 sends 4, 14 and on to 294 left.
        for (size_t i = static_cast<size_t>(frame % 10); i < bodies.size(); i += 10)
            bodies[i]->SetVelocity({(i % 2 ? 3.0f : -3.0f), 6.0f});
    }
};

void BM_PhysicsStep300Bodies(benchmark::State& state) {
    Level level;
    int frame = 0;
    for (auto _ : state) {
        level.Stir(frame++);
        level.engine.Step(Time::kFixedStepMicros);  // exactly one fixed step
    }
}
BENCHMARK(BM_PhysicsStep300Bodies)->Unit(benchmark::kMicrosecond);

void BM_Raycast1000(benchmark::State& state) {
    Level level;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> ux(1, kWidth - 1), uy(2, kHeight - 1), ua(0, 6.2831853f);
    std::vector<std::pair<Vec2, Vec2>> rays;
    for (int i = 0; i < 1000; ++i) {
        // Drawn before the origin so that both cosine and sine use the same angle, which makes the
        // direction a unit vector.
        const float a = ua(rng);
        rays.push_back({{ux(rng), uy(rng)}, {std::cos(a), std::sin(a)}});
    }
    // Nothing steps the engine here, so each iteration casts the same rays against the same
    // bodies.
    for (auto _ : state) {
        int hits = 0;
        for (const auto& [o, d] : rays)
            hits += Physics2D::Raycast(o, d, 10.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);

void BM_OverlapCircleAll1000(benchmark::State& state) {
    Level level;
    std::mt19937 rng(6);
    std::uniform_real_distribution<float> ux(1, kWidth - 1), uy(2, kHeight - 1);
    std::vector<Vec2> centres;
    for (int i = 0; i < 1000; ++i)
        centres.push_back({ux(rng), uy(rng)});
    for (auto _ : state) {
        size_t found = 0;
        // Each query returns its own list of results, so the cost of building it is part of the
        // time.
        for (Vec2 c : centres)
            found += Physics2D::OverlapCircleAll(c, 1.5f).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_OverlapCircleAll1000)->Unit(benchmark::kMicrosecond);

}  // namespace

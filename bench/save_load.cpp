// Saving and loading the player record with every skin owned (the largest ordinary record).
#include <benchmark/benchmark.h>

#include "data/data_manager.h"
#include "data/player_data_json.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "tests/support/test_world.h"

namespace {

void OwnEverySkin(game::PlayerData& r) {
    for (int n = 0; n < 34; ++n) {
        r.AddItem(game::ItemStack(static_cast<game::ItemID>(static_cast<int>(game::ItemID::SKIN_00) + n), 1));
    }
    r.AddItem(game::ItemStack(game::ItemID::COIN, 123456));
    r.DailySave.AddIndexDay(0);
    r.GiftsSave.Update({{game::ItemID::SKIN_24, 2},
                        {game::ItemID::SKIN_25, 2},
                        {game::ItemID::SKIN_26, 3},
                        {game::ItemID::SKIN_27, 3},
                        {game::ItemID::SKIN_28, 4},
                        {game::ItemID::SKIN_29, 5},
                        {game::ItemID::SKIN_22, 6}});
}

struct World {
    World() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        manager = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        OwnEverySkin(manager->GetPlayerData());
    }
    engine::TestWorld world;
    game::DataManager* manager = nullptr;
};

// Serialise to the save file's text only.
void BM_WriteText(benchmark::State& state) {
    World w;
    for (auto _ : state)
        benchmark::DoNotOptimize(game::PlayerDataJson::Write(w.manager->GetPlayerData()));
}
BENCHMARK(BM_WriteText);

// Parse the save file's text into a record only.
void BM_ReadText(benchmark::State& state) {
    World w;
    const std::string text = game::PlayerDataJson::Write(w.manager->GetPlayerData());
    for (auto _ : state)
        benchmark::DoNotOptimize(game::PlayerDataJson::Read(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadText);

// A whole save as the game does it on pause: serialise, atomic write (with the flushes), log.
void BM_SaveData(benchmark::State& state) {
    World w;
    for (auto _ : state)
        w.manager->SaveData();
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);

// A whole load as at start-up: read the file, parse, check every field.
void BM_LoadData(benchmark::State& state) {
    World w;
    w.manager->SaveData();
    for (auto _ : state) {
        w.manager->LoadData();
        benchmark::DoNotOptimize(&w.manager->GetPlayerData());
    }
}
BENCHMARK(BM_LoadData)->Unit(benchmark::kMicrosecond);

}  // namespace

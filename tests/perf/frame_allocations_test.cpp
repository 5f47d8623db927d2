// A playing level allocates nothing on the heap per frame once warm: the hero walks, jumps and
// attacks, monsters patrol, traps cycle, coins are picked up, all from reused storage.
#include <gtest/gtest.h>

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <variant>

#include "content/ads_content.h"
#include "content/content.h"
#include "content/game_scene.h"
#include "content/input_bindings.h"
#include "content/run_options.h"
#include "platform/audio/sound_library.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/input/input_pump.h"
#include "platform/input/input_script.h"
#include "player/player.h"
#include "tests/support/test_world.h"

namespace {

// Counts the calls of this thread while `counting` is on (the audio and loading threads are not
// the frame's).
std::atomic<long> gAllocations{0};
thread_local bool counting = false;
// BLOCKBLADE_ALLOC_TRACE=1 prints a backtrace of each counted allocation to stderr, to find them.
bool traceAllocations = false;

void* Allocate(std::size_t size) {
    if (counting) {
        gAllocations.fetch_add(1, std::memory_order_relaxed);
        if (traceAllocations) {
            counting = false;  // backtrace itself may allocate on its first call
            void* frames[24];
            const int n = backtrace(frames, 24);
            static constexpr char kMark[] = "--- allocation\n";
            (void)!write(2, kMark, sizeof kMark - 1);
            backtrace_symbols_fd(frames, n, 2);
            counting = true;
        }
    }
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
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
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

// The busiest map (level 39: twelve monsters, twenty coins, three fire rays). The hero runs to the
// first monster and beats it (its coins burst), then walks to and fro between the start and there,
// jumping and attacking all the time, clear of the pits; the coins are picked up in the counted
// frames.
std::string HeroScript(int frames) {
    std::ostringstream s;
    s << "0 axis Horizontal 1\n90 axis Horizontal 0\n";
    for (int f = 92; f < frames; f += 10)
        s << f << " press Attack\n";
    for (int f = 200; f + 100 < frames; f += 120)
        s << f << " axis Horizontal -1\n"
          << f + 40 << " axis Horizontal 0\n"
          << f + 60 << " axis Horizontal 1\n"
          << f + 100 << " axis Horizontal 0\n";
    for (int f = 205; f < frames; f += 50)
        s << f << " press Jump\n";
    return s.str();
}

engine::InputScript ParseScript(const std::string& text) {
    engine::InputScript::Names names;
    for (int a = 0; a < game::content::InputBindings::kActionCount; ++a)
        names.buttons.emplace_back(
            game::content::InputBindings::ButtonName(static_cast<game::content::InputBindings::Action>(a)));
    names.axes.emplace_back(game::content::InputBindings::kHorizontal);
    auto parsed = engine::InputScript::Parse(text, names);
    if (auto* error = std::get_if<std::string>(&parsed)) ADD_FAILURE() << *error;
    return std::get<engine::InputScript>(std::move(parsed));
}

// Not yet met, so not yet run by default (run it with --gtest_also_run_disabled_tests): what still
// allocates in these frames is the particle collisions' lists (ParticleSystem::Simulate), each
// animation start (a new track entry and its wrapped completion callback), the laser trap's
// routine and the house adverts' retries.
TEST(FrameAllocations, DISABLED_BusiestLevelPlaysSixHundredFramesWithoutAllocating) {
    constexpr int kWarmUp =
        240;  // the level start, the first fight, kill and coins, the first of each effect
    constexpr int kCounted = 600;
    engine::TestWorld world;
    engine::SoundLibrary::Main().LoadAll(engine::Assets::Root());
    game::content::RunOptions& options = game::content::Options();
    options.ads = "nofill";
    options.mapFile = engine::Assets::Root() + "/Maps/level_39.tmj";
    game::content::RegisterContent();
    game::content::InstallAdServices(1);
    const engine::InputScript script = ParseScript(HeroScript(kWarmUp + kCounted));
    world.engine().GetService<engine::InputPump>().SetScript(&script);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(game::content::GameScene::kSceneName));

    world.Step(kWarmUp);
    traceAllocations = std::getenv("BLOCKBLADE_ALLOC_TRACE") != nullptr;
    counting = true;
    gAllocations = 0;
    world.Step(kCounted);
    counting = false;
    world.engine().GetService<engine::InputPump>().SetScript(nullptr);
    EXPECT_EQ(gAllocations.load(), 0) << "heap allocations in " << kCounted << " frames";
    // The frames counted were play: the hero is still up and fighting in the level.
    const game::Player* hero = engine::FindObjectOfType<game::Player>();
    ASSERT_NE(hero, nullptr);
    EXPECT_GT(hero->curHeart, 0);
}

}  // namespace

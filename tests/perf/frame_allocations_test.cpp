// A playing level allocates nothing on the heap per frame once warm: the hero walks, jumps and
// attacks, monsters patrol, fight and die, coins burst, traps cycle, all from reused storage.
// BLOCKBLADE_ALLOC_TRACE=1 prints a backtrace of each counted allocation (addresses: resolve them
// with addr2line).
#include <gtest/gtest.h>

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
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
#include "enemies/enemy_base.h"
#include "level/in_game_manager.h"
#include "platform/audio/sound_library.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/input/input_pump.h"
#include "platform/input/input_script.h"
#include "player/player.h"
#include "services/app_open_ad_manager.h"
#include "tests/support/test_world.h"

namespace {

// Counts the calls of this thread while `counting` is on (the audio and loading threads are not
// the frame's).
std::atomic<long> gAllocations{0};
thread_local bool counting = false;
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

// Scripts on the busiest map (level 39: twelve monsters, twenty coins, three fire rays); the hero
// starts at x 0 with a monster at x 10 and an archer patrolling past a step and two pits, at x 40.

// The hero runs to the first monster and beats it, then walks to and fro over the step, jumping
// and swinging at the air at each turn, clear of the pits.
std::string StrollScript(int frames) {
    std::ostringstream s;
    s << "0 axis Horizontal 1\n90 axis Horizontal 0\n";
    for (int f = 92; f < 200; f += 10)
        s << f << " press Attack\n";
    for (int f = 210; f + 120 <= frames; f += 120)
        s << f << " axis Horizontal 1\n"
          << f + 10 << " press Jump\n"
          << f + 40 << " axis Horizontal 0\n"
          << f + 45 << " press Attack\n"
          << f + 60 << " axis Horizontal -1\n"
          << f + 70 << " press Jump\n"
          << f + 100 << " axis Horizontal 0\n"
          << f + 105 << " press Attack\n";
    return s.str();
}

// As above to the first kill, then jumps over the step and the pits to the archer (which shoots
// the hero on the way) and attacks it until it dies, near frame 690, then walks on over its coins.
std::string FightScript(int frames) {
    std::ostringstream s;
    s << "0 axis Horizontal 1\n90 axis Horizontal 0\n250 axis Horizontal 1\n520 axis Horizontal 0\n"
      << "720 axis Horizontal 1\n780 axis Horizontal 0\n";
    for (int f = 255; f < 520; f += 40)
        s << f << " press Jump\n";
    for (int f = 92; f < frames; f += 10)
        if (f < 250 || (f > 520 && f < 720)) s << f << " press Attack\n";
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

// The coroutine pool is the plain heap under AddressSanitizer, so the count means nothing there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// What the counted frames held.
struct Played {
    long allocations = 0;
    float heroLeftmost = 0, heroRightmost = 0;
    int heroHeart = 0;
    int hits = 0;   // enemy hearts lost
    int kills = 0;  // enemies killed
    int coins = 0;  // coins picked up
};

int EnemyHearts() {
    int sum = 0;
    for (const game::EnemyBase* e : engine::FindObjectsOfType<game::EnemyBase>())
        sum += std::max(0, e->curHeart);
    return sum;
}

// Plays the busiest level by `script` for `warmUp` frames, then counts this thread's allocations
// over `counted` frames, in steps of ten that follow the hero.
Played PlayBusiestLevel(const std::string& scriptText, int warmUp, int counted) {
    Played played;
    engine::TestWorld world;
    engine::SoundLibrary::Main().LoadAll(engine::Assets::Root());
    game::content::RunOptions& options = game::content::Options();
    // Adverts fill, as by default, and the first app-open advert is off: it would pause the level
    // over the frames counted. (Under nofill the retries make new advert objects and format their
    // log lines, a few a second.)
    options.ads = "fill";
    game::AppOpenAdManager::ConfigOpenApp = false;
    options.mapFile = engine::Assets::Root() + "/Maps/level_39.tmj";
    game::content::RegisterContent();
    game::content::InstallAdServices(1);
    const engine::InputScript script = ParseScript(scriptText);
    world.engine().GetService<engine::InputPump>().SetScript(&script);
    if (!engine::SceneManager::LoadSceneNow(game::content::GameScene::kSceneName)) {
        ADD_FAILURE() << "the level did not load";
        return played;
    }

    world.Step(warmUp);
    const game::Player* hero = engine::FindObjectOfType<game::Player>();
    const game::InGameManager* level = game::InGameManager::Instance();
    if (!hero || !level) {
        ADD_FAILURE() << "no hero or level manager";
        return played;
    }
    played.heroLeftmost = played.heroRightmost = hero->transform()->position().x;
    const int hearts = EnemyHearts(), kills = level->EnemyKilled, coins = level->CoinInGame;
    traceAllocations = std::getenv("BLOCKBLADE_ALLOC_TRACE") != nullptr;
    counting = true;
    gAllocations = 0;
    for (int f = 0; f < counted; f += 10) {
        world.Step(10);
        const float x = hero->transform()->position().x;
        played.heroLeftmost = std::min(played.heroLeftmost, x);
        played.heroRightmost = std::max(played.heroRightmost, x);
    }
    counting = false;
    played.allocations = gAllocations.load();
    world.engine().GetService<engine::InputPump>().SetScript(nullptr);
    played.heroHeart = hero->curHeart;
    played.hits = hearts - EnemyHearts();
    played.kills = level->EnemyKilled - kills;
    played.coins = level->CoinInGame - coins;
    return played;
}

// Warm: the level start, the first kill and one whole round of the stroll (the largest number of
// animation changes in a frame happens once, growing the entries' pool).
TEST(FrameAllocations, BusiestLevelStrollsSixHundredFramesWithoutAllocating) {
    if (kSanitized) GTEST_SKIP() << "frames come from the heap under the sanitizer";
    constexpr int kWarmUp = 360, kCounted = 600;
    const Played played = PlayBusiestLevel(StrollScript(kWarmUp + kCounted), kWarmUp, kCounted);
    EXPECT_EQ(played.allocations, 0) << "heap allocations in " << kCounted << " frames";
    // The frames counted were play: the hero ran to and fro (no advert or pause froze the level)
    // and is still up.
    EXPECT_GT(played.heroRightmost - played.heroLeftmost, 2.0f);
    EXPECT_GT(played.heroHeart, 0);
}

// Warm: the first arrows, hits and texts (the damage texts' and hit effects' pools are made on
// first use). Every later hit, text, heart bar tween, death and coin burst reuses what they left.
TEST(FrameAllocations, BusiestLevelFightsSixHundredFramesWithoutAllocating) {
    if (kSanitized) GTEST_SKIP() << "frames come from the heap under the sanitizer";
    constexpr int kWarmUp = 600, kCounted = 600;
    const Played played = PlayBusiestLevel(FightScript(kWarmUp + kCounted), kWarmUp, kCounted);
    EXPECT_EQ(played.allocations, 0) << "heap allocations in " << kCounted << " frames";
    // The frames counted held a fight: hits landed, the archer died and its coins were picked up.
    EXPECT_GT(played.hits, 0);
    EXPECT_GT(played.kills, 0);
    EXPECT_GT(played.coins, 0);
    EXPECT_GT(played.heroHeart, 0);
}

}  // namespace

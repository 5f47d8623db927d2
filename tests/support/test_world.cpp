/*
 * Gives a test its own engine, data folder, clock and random sequence, then removes them.
 * Construction resets the process before creating the engine, and frames advance only when a Step
 * method is called.
 */
#include "tests/support/test_world.h"

#include <filesystem>
#include <random>

#include <unistd.h>

#include "platform/core/clock.h"
#include "platform/core/process_state.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/input_pump.h"
#include "platform/storage/prefs.h"
#include "platform/storage/storage.h"

namespace engine {

TestWorld::TestWorld(DateTime now) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("blockblade-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    dataFolder_ = dir.string();
    Storage::SetDataFolder(dataFolder_);
    // Whatever an earlier test left in the process (registries, listeners, bindings) goes first.
    ProcessState::ResetAll();
    Clock::SetFake(now);
    Random::Seed(1);
    engine_ = std::make_unique<Engine>();
    engine_->GetService<InputPump>();
}

TestWorld::~TestWorld() {
    // The engine goes first, since ResetAll refuses to work while one runs. The error code keeps a
    // failed folder removal from throwing out of the destructor.
    engine_.reset();
    ProcessState::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder_, ec);
}

void TestWorld::StepMicros(int64_t micros) {
    engine_->Step(micros);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Exact 1/60 s on average: frame lengths alternate 16666/16667 us so that 60 frames are 1 s.
        const int64_t next = (static_cast<int64_t>(frames_) + 1) * 1000000 / 60;
        // Lengths are differences of rounded-down end times, 16666, 33333, 50000, so rounding
        // errors do not add up.
        const int64_t now = static_cast<int64_t>(frames_) * 1000000 / 60;
        ++frames_;
        engine_->Step(next - now);
    }
}

void TestWorld::StepSeconds(double seconds) {
    // Whole frames are run, so the wait may overshoot by part of a frame.
    const int64_t target = Time::unscaledMicros() + static_cast<int64_t>(seconds * 1e6 + 0.5);
    while (Time::unscaledMicros() < target)
        Step(1);
}

// Skips ResetAll, so registered scenes and listeners are not cleared by it.
void TestWorld::Restart() {
    engine_.reset();
    Prefs::Reload();
    Input::Reset();
    frames_ = 0;
    engine_ = std::make_unique<Engine>();
    engine_->GetService<InputPump>();
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "platform/core/date_time.h"
#include "platform/core/engine.h"

namespace engine {

// A fresh engine for one test in a fresh process state (ProcessState::ResetAll on the way in and
// out: no registry, listener, binding or table of another test remains): fake clock, a temporary
// data folder (removed afterwards), the random source seeded, and frames stepped by hand at 1/60 s.
class TestWorld {
  public:
    explicit TestWorld(DateTime now = DateTime::FromCivil(2026, 12, 23, 9, 0, 0));
    ~TestWorld();

    Engine& engine() { return *engine_; }
    const std::string& dataFolder() const { return dataFolder_; }

    // Runs `frames` frames of 1/60 s each (real and game time, before the time scale).
    void Step(int frames = 1);
    // Runs frames of 1/60 s until at least `seconds` of real time passed.
    void StepSeconds(double seconds);
    // Runs one frame of the given length.
    void StepMicros(int64_t micros);

    // Restarts the engine (objects gone, same data folder): what a quit and relaunch does.
    void Restart();

    static constexpr int64_t kFrameMicros = 1000000 / 60;

  private:
    std::unique_ptr<Engine> engine_;
    std::string dataFolder_;
    int64_t elapsedMicros_ = 0;
    int frames_ = 0;
};

}  // namespace engine

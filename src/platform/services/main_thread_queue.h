#pragma once

#include <functional>
#include <vector>

#include "platform/core/engine.h"

namespace engine {

// Work handed back to the main thread at the start of the next frame (how the stand-ins of
// outside services report their asynchronous results). Per engine: pending work dies with it.
class MainThreadQueue final : public EngineService {
  public:
    // Runs `work` at the start of the next frame of the current engine; without an engine it runs
    // nowhere (there is no frame to run it on).
    static void Post(std::function<void()> work);

    void OnBeginFrame() override;

  private:
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine

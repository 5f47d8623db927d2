#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ad.h"

namespace engine {

// One ad network behind the service and whether it started (0 not ready, 1 initialised).
struct AdapterStatus {
    std::string name;
    int state = 0;
};

// An outside advertising service, shaped like the mobile SDKs the game is written against.
// Main thread only.
class AdService {
  public:
    virtual ~AdService() = default;
    // Starts the service; `done` runs on a later frame with each adapter's state.
    virtual void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;
    // A new advert object for the unit identifier; it lives as long as the caller keeps it (an
    // advert on screen that is destroyed is taken off the screen without events).
    virtual std::unique_ptr<Ad> Create(AdFormat format, const std::string& unitId) = 0;
    // Advances the service's clocks; the engine calls it at the start of every frame.
    virtual void Update() {}
};

}  // namespace engine

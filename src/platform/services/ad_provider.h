#pragma once

#include <memory>

#include "platform/core/engine.h"

namespace engine {

class AdService;

// The advertising service of the current engine, wired by the executable or a test. Until one is
// installed it is a stand-in whose loads all fail with "no fill" (a run with no advert network).
class AdProvider final : public EngineService {
  public:
    AdProvider();
    ~AdProvider() override;

    // The current engine's service.
    static AdService& Service();
    // Replaces the current engine's service (null restores the stand-in). Advert objects made by
    // the old one must be gone first.
    static void Install(std::unique_ptr<AdService> service);

    void OnBeginFrame() override;

  private:
    std::unique_ptr<AdService> service_;
};

}  // namespace engine

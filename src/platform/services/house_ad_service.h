#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/services/ad_service.h"
#include "platform/services/house_ad_settings.h"

namespace engine {

// The advertising service of a desktop build: the game's own promotions, drawn by the engine.
// Loads take a short seeded random time of real time and fill, report no fill or fail as the
// settings say; full-screen adverts run on real time (they keep counting while the game is
// paused) and close on Escape, the gamepad's east button or a click on their button once they may
// be closed. At most one full-screen advert is on screen; another one fails to show.
class HouseAdService final : public AdService {
  public:
    explicit HouseAdService(HouseAdSettings settings);
    ~HouseAdService() override;

    void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override;
    std::unique_ptr<Ad> Create(AdFormat format, const std::string& unitId) override;
    void Update() override;

    const HouseAdSettings& settings() const { return settings_; }
    // True while an interstitial, rewarded or app-open advert is on screen.
    bool FullScreenShowing() const;

    class HouseAd;

  private:
    friend class HouseAd;
    // Seconds in [min, max] from the service's own sequence.
    float NextLoadSeconds();
    // The next full-screen card, in turn.
    const HouseAdCard& NextCard();

    HouseAdSettings settings_;
    uint64_t randomState_;
    size_t nextCard_ = 0;
    std::vector<HouseAd*> ads_;  // live advert objects (they unlink themselves when destroyed)
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/ad_service.h"

namespace engine {

// An advertising service for tests: nothing happens by itself. A test sees every advert object
// made and every load and show asked of it, and answers them by hand; answers run at once (the
// caller's handlers are called inside the test's call).
class FakeAdService final : public AdService {
  public:
    // What the fake knows of one advert object; valid while the object lives.
    struct Record {
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        int loads = 0;         // Load calls
        int shows = 0;         // Show calls
        bool pending = false;  // a load asked and not answered
        bool loaded = false;
        bool showing = false;
        bool alive = true;
        Ad* ad = nullptr;
    };

    FakeAdService();
    ~FakeAdService() override;

    void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override;
    std::unique_ptr<Ad> Create(AdFormat format, const std::string& unitId) override;

    // The latest live advert object of the format; null when none was made.
    Record* Find(AdFormat format);
    // Every object made, in order (dead ones keep their record with alive false).
    const std::vector<std::unique_ptr<Record>>& records() const { return records_; }

    // Answers the pending load of the latest advert of `format`.
    void Loaded(AdFormat format);
    void FailLoad(AdFormat format, int code, const std::string& message = "error");
    // Events of the advert on screen.
    void EarnReward(AdFormat format);
    void Close(AdFormat format);
    void FailShow(AdFormat format, const std::string& message = "error");
    // Reports the start of the service (when Initialize was called).
    void FinishInitialize();
    // Banner height reported while a banner is loaded, pixels.
    float bannerHeight = 150;

    class FakeAd;

  private:
    std::vector<std::unique_ptr<Record>> records_;
    std::function<void(const std::vector<AdapterStatus>&)> initDone_;
};

}  // namespace engine

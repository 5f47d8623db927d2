/*
 * Holds the current engine's advertising service and supplies the fallback used until another is
 * installed. The fallback's adverts answer Load and Show by posting a failure to MainThreadQueue
 * rather than calling the handler directly. Service and Install find the provider through
 * Engine::Current, and OnBeginFrame passes each frame on to the service held.
 */
#include "platform/services/ad_provider.h"

#include <utility>

#include "platform/services/ad_service.h"
#include "platform/services/main_thread_queue.h"

namespace engine {

namespace {

// An advert that never fills.
class NoFillAd final : public Ad {
  public:
    NoFillAd(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}
    ~NoFillAd() override { *alive_ = false; }

    AdFormat Format() const override { return format_; }
    const std::string& UnitId() const override { return unitId_; }
    void Load() override {
        // The task shares ownership of the flag, so it can still read it after the advert is
        // destroyed, and touches the advert only while the flag is true. The handler is read when
        // the task runs, not when Load is called.
        MainThreadQueue::Post([this, alive = alive_] {
            if (*alive && onFailedToLoad) onFailedToLoad({AdError::kNoFill, "No fill."});
        });
    }
    bool IsLoaded() const override { return false; }
    void Show() override {
        MainThreadQueue::Post([this, alive = alive_] {
            if (*alive && onFailedToShow) onFailedToShow("The ad has not been loaded.");
        });
    }
    void Hide() override {}
    float HeightInPixels() const override { return 0; }
    bool IsShowing() const override { return false; }

  private:
    AdFormat format_;
    std::string unitId_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The stand-in service: starts, and has nothing to show.
class NoFillAdService final : public AdService {
  public:
    void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override {
        if (done) MainThreadQueue::Post([done = std::move(done)] { done({}); });
    }
    std::unique_ptr<Ad> Create(AdFormat format, const std::string& unitId) override {
        return std::make_unique<NoFillAd>(format, unitId);
    }
};

}  // namespace

AdProvider::AdProvider() : service_(std::make_unique<NoFillAdService>()) {}

AdProvider::~AdProvider() = default;

AdService& AdProvider::Service() {
    // The pointer is never null here, since the constructor and Install both fall back to a
    // NoFillAdService.
    return *Engine::Current().GetService<AdProvider>().service_;
}

void AdProvider::Install(std::unique_ptr<AdService> service) {
    AdProvider& provider = Engine::Current().GetService<AdProvider>();
    // The assignment destroys the previous service, so a reference kept from Service must not be
    // used afterwards.
    provider.service_ = service ? std::move(service) : std::make_unique<NoFillAdService>();
}

void AdProvider::OnBeginFrame() {
    service_->Update();
}

}  // namespace engine

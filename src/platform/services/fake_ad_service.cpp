/*
 * Records what is asked of each advert and lets a test answer by hand. Create pairs a FakeAd with
 * a Record: the advert writes requests into it, and the answering methods look up the newest live
 * record of a format, update it and then call the advert's handler. The service owns the records
 * and the adverts write to them even when destroyed, so the service must outlive its adverts.
 */
#include "platform/services/fake_ad_service.h"

#include <utility>

namespace engine {

class FakeAdService::FakeAd final : public Ad {
  public:
    FakeAd(FakeAdService& owner, Record& record) : owner_(&owner), record_(&record) { record.ad = this; }
    ~FakeAd() override {
        record_->alive = false;
        record_->ad = nullptr;
    }

    AdFormat Format() const override { return record_->format; }
    const std::string& UnitId() const override { return record_->unitId; }
    void Load() override {
        ++record_->loads;
        // Repeated calls before an answer are counted but leave a single request pending.
        if (!record_->loaded) record_->pending = true;
    }
    bool IsLoaded() const override { return record_->loaded; }
    void Show() override {
        ++record_->shows;
        if (!record_->loaded) return;
        record_->showing = true;
        // Showing uses up the load for every format but a banner, which can be shown again without
        // another Load.
        if (record_->format != AdFormat::Banner) record_->loaded = false;
        if (onOpening) onOpening();
    }
    void Hide() override { record_->showing = false; }
    float HeightInPixels() const override {
        return record_->format == AdFormat::Banner && record_->loaded ? owner_->bannerHeight : 0;
    }
    bool IsShowing() const override { return record_->showing; }

  private:
    FakeAdService* owner_;
    Record* record_;
};

FakeAdService::FakeAdService() = default;
FakeAdService::~FakeAdService() = default;

void FakeAdService::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
    initDone_ = std::move(done);
}

void FakeAdService::FinishInitialize() {
    if (auto done = std::move(initDone_)) done({{"FakeAdapter", 1}});
}

std::unique_ptr<Ad> FakeAdService::Create(AdFormat format, const std::string& unitId) {
    auto record = std::make_unique<Record>();
    record->format = format;
    record->unitId = unitId;
    auto ad = std::make_unique<FakeAd>(*this, *record);
    // The list holds pointers, so the record the advert refers to keeps its address as the list
    // grows.
    records_.push_back(std::move(record));
    return ad;
}

FakeAdService::Record* FakeAdService::Find(AdFormat format) {
    // Goes from newest to oldest: an older advert of the same format is reached only once the
    // newer ones are destroyed.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if ((*it)->format == format && (*it)->alive) return it->get();
    }
    return nullptr;
}

void FakeAdService::Loaded(AdFormat format) {
    Record* r = Find(format);
    if (!r || !r->pending) return;
    r->pending = false;
    r->loaded = true;
    if (r->ad->onLoaded) r->ad->onLoaded();
}

void FakeAdService::FailLoad(AdFormat format, int code, const std::string& message) {
    Record* r = Find(format);
    if (!r || !r->pending) return;
    // Cleared before the handler runs, so a handler that calls Load again leaves a new request
    // pending.
    r->pending = false;
    if (r->ad->onFailedToLoad) r->ad->onFailedToLoad({code, message});
}

void FakeAdService::EarnReward(AdFormat format) {
    Record* r = Find(format);
    if (r && r->showing && r->ad->onEarnedReward) r->ad->onEarnedReward();
}

void FakeAdService::Close(AdFormat format) {
    Record* r = Find(format);
    if (!r || !r->showing) return;
    r->showing = false;
    if (r->ad->onClosed) r->ad->onClosed();
}

void FakeAdService::FailShow(AdFormat format, const std::string& message) {
    Record* r = Find(format);
    // Unlike Close, this does not require the advert to be showing, so it can also answer a Show
    // made with nothing loaded.
    if (!r) return;
    r->showing = false;
    if (r->ad->onFailedToShow) r->ad->onFailedToShow(message);
}

}  // namespace engine

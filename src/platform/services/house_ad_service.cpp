/*
 * Runs adverts locally: the service hands out advert objects, keeps plain pointers to the live
 * ones in ads_ and moves their loads along from its own Update, without which no load finishes.
 * Show builds a HouseAdView whose callbacks lead back to the advert. Opening, closing and
 * failed-to-show events go through MainThreadQueue, while load results and the earned reward are
 * raised directly. Either side may go first: adverts unlink themselves, and the service detaches
 * those that remain.
 */
#include "platform/services/house_ad_service.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/weak_ref.h"
#include "platform/input/input.h"
#include "platform/services/house_ad_view.h"
#include "platform/services/main_thread_queue.h"

namespace engine {

// One advert object: its load in flight (a deadline of real time), then its view while shown.
class HouseAdService::HouseAd final : public Ad {
  public:
    HouseAd(HouseAdService& service, AdFormat format, std::string unitId)
        : service_(&service), format_(format), unitId_(std::move(unitId)) {
        service.ads_.push_back(this);
    }

    // Clearing alive_ turns work already queued by Post into a no-op. ads_ must lose the pointer
    // too, or the service's next Update would follow it.
    ~HouseAd() override {
        *alive_ = false;
        if (service_) std::erase(service_->ads_, this);
        if (HouseAdView* view = view_.Get()) {
            // The view lives to the end of the frame: it must not call back into a dead advert.
            view->onEarned = nullptr;
            view->onClose = nullptr;
            Destroy(view->gameObject());
        }
    }

    AdFormat Format() const override { return format_; }
    const std::string& UnitId() const override { return unitId_; }
    bool IsLoaded() const override { return loaded_; }
    bool IsShowing() const override { return view_.Get() != nullptr; }

    void Load() override {
        // Repeated calls keep the running deadline. Since Show clears loaded_ for a full-screen
        // advert, the next load can start while it is still on screen.
        if (!service_ || loading_ || loaded_) return;
        loading_ = true;
        readyAtMicros_ = Time::unscaledMicros() + static_cast<int64_t>(service_->NextLoadSeconds() * 1e6f);
    }

    void Show() override {
        if (!service_) return;
        if (IsShowing()) return;
        if (!loaded_) {
            Post([this] {
                if (onFailedToShow) onFailedToShow("The ad has not been loaded.");
            });
            return;
        }
        if (format_ != AdFormat::Banner && service_->FullScreenShowing()) {
            Post([this] {
                if (onFailedToShow) onFailedToShow("Another full-screen ad is showing.");
            });
            return;
        }
        const HouseAdCard& card =
            format_ == AdFormat::Banner ? service_->settings_.banner : service_->NextCard();
        HouseAdView* view = HouseAdView::Create(format_, card, service_->settings_);
        view_ = view;
        // A full-screen advert is used up by being shown; a banner stays loaded.
        if (format_ != AdFormat::Banner) loaded_ = false;
        // Raised straight from the view's Update, so the reward handler runs before a close asked
        // for in the same frame is reported.
        view->onEarned = [this] {
            if (onEarnedReward) onEarnedReward();
        };
        view->onClose = [this] { Close(); };
        Post([this] {
            if (onOpening) onOpening();
            if (onImpression) onImpression();
        });
    }

    // Raises no onClosed. Resetting view_ makes IsShowing false at once, although the view object
    // lives until the frame ends, so the banner can be shown again immediately.
    void Hide() override {
        if (format_ != AdFormat::Banner) return;
        if (HouseAdView* view = view_.Get()) Destroy(view->gameObject());
        view_.Reset();
    }

    float HeightInPixels() const override {
        if (format_ != AdFormat::Banner || !loaded_ || !service_) return 0;
        // On a 720-pixel-high screen the default 96 becomes 96 * 720 / 1080 = 64 pixels.
        return std::round(service_->settings_.bannerHeight * static_cast<float>(Input::ScreenHeight()) /
                          1080.0f);
    }

    // The load's answer once its time came.
    void Update() {
        if (!loading_ || Time::unscaledMicros() < readyAtMicros_) return;
        // Cleared before a callback runs, so a failure handler can call Load again at once;
        // loaded_ is likewise set before onLoaded, so that handler can call Show.
        loading_ = false;
        const HouseAdSettings& s = service_->settings_;
        if (s.offline) {
            Fail({AdError::kNetworkError, "Network error."});
        } else if (s.fill == HouseAdSettings::Fill::NoFill) {
            Fail({AdError::kNoFill, "No fill."});
        } else if (s.fill == HouseAdSettings::Fill::Fail) {
            Fail({AdError::kInternalError, "Internal error."});
        } else {
            loaded_ = true;
            if (onLoaded) onLoaded();
        }
    }

    // The service went away first.
    void Detach() { service_ = nullptr; }

  private:
    void Fail(const AdError& error) {
        if (onFailedToLoad) onFailedToLoad(error);
    }

    // Called from the view's frame; the closing event waits for the next frame like every other.
    void Close() {
        if (HouseAdView* view = view_.Get()) Destroy(view->gameObject());
        view_.Reset();
        Post([this] {
            if (onClosed) onClosed();
        });
    }

    // Runs `work` at the start of the next frame unless this advert is gone by then.
    template <class F>
    void Post(F work) {
        // The lambda holds its own share of the flag and can still read it after the advert is
        // destroyed; `work` uses the advert, so it runs only while the flag is true.
        MainThreadQueue::Post([alive = alive_, work = std::move(work)] {
            if (*alive) work();
        });
    }

    HouseAdService* service_;
    AdFormat format_;
    std::string unitId_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool loading_ = false;
    bool loaded_ = false;
    int64_t readyAtMicros_ = 0;
    WeakRef<HouseAdView> view_;
};

// The seed is read from settings_, not from the moved-from parameter, which relies on settings_
// being declared before randomState_.
HouseAdService::HouseAdService(HouseAdSettings settings)
    : settings_(std::move(settings)), randomState_(settings_.seed ^ 0x9e3779b97f4a7c15ull) {
    ads_.reserve(8);
}

// Adverts belong to their callers and may outlive the service; once detached, their Load and Show
// do nothing.
HouseAdService::~HouseAdService() {
    for (HouseAd* ad : ads_)
        ad->Detach();
}

void HouseAdService::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
    if (!done) return;
    MainThreadQueue::Post([done = std::move(done)] { done({{"HouseAds", 1}}); });
}

std::unique_ptr<Ad> HouseAdService::Create(AdFormat format, const std::string& unitId) {
    return std::make_unique<HouseAd>(*this, format, unitId);
}

void HouseAdService::Update() {
    // By index: a handler may make or drop advert objects.
    for (size_t i = 0; i < ads_.size(); ++i)
        ads_[i]->Update();
}

bool HouseAdService::FullScreenShowing() const {
    return std::any_of(ads_.begin(), ads_.end(),
                       [](const HouseAd* ad) { return ad->Format() != AdFormat::Banner && ad->IsShowing(); });
}

float HouseAdService::NextLoadSeconds() {
    // splitmix64: the same sequence on every machine.
    uint64_t z = (randomState_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so t lies in [0, 1); t = 0.5 with the range 0.3 to 1.2
    // gives 0.75 seconds.
    const float t = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    return settings_.loadSecondsMin + (settings_.loadSecondsMax - settings_.loadSecondsMin) * t;
}

const HouseAdCard& HouseAdService::NextCard() {
    static const HouseAdCard kPlain{"", "", "", {}, {}};
    if (settings_.cards.empty()) return kPlain;
    // With three cards the picks run 0, 1, 2, 0. The reference points into settings_, so it must
    // not outlive the service.
    const HouseAdCard& card = settings_.cards[nextCard_ % settings_.cards.size()];
    ++nextCard_;
    return card;
}

}  // namespace engine

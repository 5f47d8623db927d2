#pragma once

#include <functional>
#include <string>

namespace engine {

// The kinds of advert the advertising service serves.
enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

// Why a load failed: the service's error code and its message.
struct AdError {
    // Codes as the usual mobile SDKs number them.
    static constexpr int kInternalError = 0;
    static constexpr int kNetworkError = 2;
    static constexpr int kNoFill = 3;

    int code = kInternalError;
    std::string message;
};

// One advert object of the service, made for a unit identifier and a format: loaded, then shown
// (a banner shown and hidden). Its events run on the main thread, at the start of a frame, never
// inside the call that caused them. Set the handlers before Load; a handler may be empty.
class Ad {
  public:
    virtual ~Ad() = default;

    virtual AdFormat Format() const = 0;
    virtual const std::string& UnitId() const = 0;
    // Requests an advert; onLoaded or onFailedToLoad follows. Ignored while one is loading or loaded.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    // Puts the loaded advert on screen: onOpening, then onClosed (or onFailedToShow when it cannot
    // be shown). A banner stays until Hide and may be shown again.
    virtual void Show() = 0;
    // Takes a banner off the screen (nothing for other formats).
    virtual void Hide() = 0;
    // Height in screen pixels of a loaded banner, else 0.
    virtual float HeightInPixels() const = 0;
    // True while this advert is on screen.
    virtual bool IsShowing() const = 0;

    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onClosed;
    std::function<void(const std::string& message)> onFailedToShow;
    // A rewarded advert was watched long enough to earn its reward (before onClosed).
    std::function<void()> onEarnedReward;
    std::function<void()> onImpression;
    // Revenue of an impression: ISO currency code, value.
    std::function<void(const std::string& currency, double value)> onPaid;
};

}  // namespace engine

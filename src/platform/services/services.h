#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AnalyticsService;

// The outside services the game reaches, wired by the executable (or a test). Until something is
// set, each slot holds a stand-in that starts successfully and does nothing.
class Services {
  public:
    // The main analytics service (events and user properties).
    static AnalyticsService& Analytics();
    // The attribution service (advert-request events).
    static AnalyticsService& Attribution();
    // Replace a slot; null restores the do-nothing stand-in.
    static void SetAnalytics(std::unique_ptr<AnalyticsService> service);
    static void SetAttribution(std::unique_ptr<AnalyticsService> service);

    // One short vibration of the device (nothing until a device is wired).
    static void Vibrate();
    static void SetVibrate(std::function<void()> vibrate);

    // Opens a web page (a store page) in the system's browser. Only https addresses are opened;
    // anything else is refused and logged. Returns whether the opener took it (false until a
    // window wires one: headless runs and tests open nothing).
    static bool OpenUrl(const std::string& url);
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    // Every slot back to its stand-in.
    static void Reset();
};

}  // namespace engine

/*
 * Keeps one process-wide set of slots that the static methods read and replace. The analytics
 * slots are never null, because the setters turn null into a NullAnalytics, so their getters
 * dereference without a check. The two function slots may be empty and are tested before each
 * call.
 */
#include "platform/services/services.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/services/null_analytics.h"

namespace engine {

namespace {

struct Slots {
    std::unique_ptr<AnalyticsService> analytics = std::make_unique<NullAnalytics>();
    std::unique_ptr<AnalyticsService> attribution = std::make_unique<NullAnalytics>();
    std::function<void()> vibrate;
    std::function<bool(const std::string&)> urlOpener;
};

Slots& GetSlots() {
    // Built on first use, so it is ready even for calls made during static initialization.
    static Slots slots;
    return slots;
}

}  // namespace

AnalyticsService& Services::Analytics() {
    return *GetSlots().analytics;
}

AnalyticsService& Services::Attribution() {
    return *GetSlots().attribution;
}

// The previous service is destroyed here, so a reference obtained from Analytics() must not be
// used afterwards.
void Services::SetAnalytics(std::unique_ptr<AnalyticsService> service) {
    GetSlots().analytics = service ? std::move(service) : std::make_unique<NullAnalytics>();
}

void Services::SetAttribution(std::unique_ptr<AnalyticsService> service) {
    GetSlots().attribution = service ? std::move(service) : std::make_unique<NullAnalytics>();
}

void Services::Vibrate() {
    if (GetSlots().vibrate) GetSlots().vibrate();
}

void Services::SetVibrate(std::function<void()> vibrate) {
    GetSlots().vibrate = std::move(vibrate);
}

bool Services::OpenUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0 || url.size() <= 8) {
        Log::Warning("[Services] Not an https address; not opened\n <url>: " + url);
        return false;
    }
    if (!GetSlots().urlOpener) {
        Log::Info("[Services] No browser to open\n <url>: " + url);
        return false;
    }
    return GetSlots().urlOpener(url);
}

void Services::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    GetSlots().urlOpener = std::move(opener);
}

void Services::Reset() {
    SetAnalytics(nullptr);
    SetAttribution(nullptr);
    SetVibrate(nullptr);
    SetUrlOpener(nullptr);
}

[[maybe_unused]] const bool kResetWithTheProcess = ProcessState::RegisterReset(&Services::Reset);

}  // namespace engine

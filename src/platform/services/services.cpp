#include "platform/services/services.h"

#include <utility>

#include "platform/core/process_state.h"
#include "platform/services/null_analytics.h"

namespace engine {

namespace {

struct Slots {
    std::unique_ptr<AnalyticsService> analytics = std::make_unique<NullAnalytics>();
    std::unique_ptr<AnalyticsService> attribution = std::make_unique<NullAnalytics>();
    std::function<void()> vibrate;
};

Slots& GetSlots() {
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

void Services::Reset() {
    SetAnalytics(nullptr);
    SetAttribution(nullptr);
    SetVibrate(nullptr);
}

[[maybe_unused]] const bool kResetWithTheProcess = ProcessState::RegisterReset(&Services::Reset);

}  // namespace engine

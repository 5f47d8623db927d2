#pragma once

#include "platform/services/analytics_service.h"

namespace engine {

// A service that starts successfully and forgets everything it is sent (the default until the
// executable wires a real one).
class NullAnalytics final : public AnalyticsService {
  public:
    void Initialize(const AnalyticsConfig& config,
                    std::function<void(bool ok, std::string status)> done) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "platform/services/analytics_service.h"

namespace engine {

// Test sink: keeps everything it is sent in memory; its start-up can be made to fail.
class MemoryAnalytics final : public AnalyticsService {
  public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };
    struct Property {
        std::string name;
        std::string value;
    };

    // Makes the next Initialize report failure with this status.
    void FailInitialization(std::string status);

    void Initialize(const AnalyticsConfig& config,
                    std::function<void(bool ok, std::string status)> done) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    const std::vector<Event>& events() const { return events_; }
    // Every property set, oldest first (a name set twice appears twice).
    const std::vector<Property>& properties() const { return properties_; }
    // The last value set for a property; empty when never set.
    std::string PropertyValue(const std::string& name) const;
    // Configurations Initialize was called with.
    const std::vector<AnalyticsConfig>& initializations() const { return initializations_; }

  private:
    std::vector<Event> events_;
    std::vector<Property> properties_;
    std::vector<AnalyticsConfig> initializations_;
    std::string failStatus_;
    bool fail_ = false;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Parameters of an analytics event, in the order they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

// The account settings a service starts with (keys and identifiers from the game's content).
struct AnalyticsConfig {
    std::string appId;
    std::string key;
    bool debug = false;
};

// An outside analytics or attribution service: named events with text parameters and user
// properties. Main thread only.
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    // Starts the service; `done(ok, status)` runs on the main thread on a later frame, never inside
    // this call. `status` says why when ok is false.
    virtual void Initialize(const AnalyticsConfig& config,
                            std::function<void(bool ok, std::string status)> done) = 0;
    // Records one event.
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    // Sets a user property to a text value.
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace engine

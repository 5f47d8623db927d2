#pragma once

#include <string>

#include "platform/services/analytics_service.h"

namespace engine {

// The local stand-in of an outside analytics service: every start-up, event and user property is
// appended as one JSON line to a file of the data folder, written through the atomic write. The
// start-up always succeeds, on the next frame.
class JsonLinesAnalytics final : public AnalyticsService {
  public:
    // `fileName` is the file inside the data folder (for example "analytics_main.jsonl").
    explicit JsonLinesAnalytics(std::string fileName);

    void Initialize(const AnalyticsConfig& config,
                    std::function<void(bool ok, std::string status)> done) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    // The file's full path in the current data folder.
    std::string Path() const;

  private:
    // Appends one line (without its line break) and rewrites the file; a failed write is logged by
    // the storage layer and the line stays in memory for the next write.
    void Append(const std::string& line);

    std::string fileName_;
    std::string loadedPath_;  // the file `contents_` mirrors
    std::string contents_;
};

}  // namespace engine

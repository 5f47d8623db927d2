#include "platform/services/json_lines_analytics.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/clock.h"
#include "platform/services/main_thread_queue.h"
#include "platform/storage/storage.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::string fileName) : fileName_(std::move(fileName)) {}

std::string JsonLinesAnalytics::Path() const {
    return Storage::PathInData(fileName_);
}

void JsonLinesAnalytics::Initialize(const AnalyticsConfig& config,
                                    std::function<void(bool, std::string)> done) {
    nlohmann::ordered_json line;
    line["time"] = Clock::Now().ToString();
    // The account key is a secret: the file says only whether one was given.
    line["initialize"] = {{"appId", config.appId}, {"keySet", !config.key.empty()}, {"debug", config.debug}};
    Append(line.dump());
    if (!done) return;
    MainThreadQueue::Post([done = std::move(done)] { done(true, "Available"); });
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json line;
    line["time"] = Clock::Now().ToString();
    line["event"] = name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        params[key] = value;
    line["parameters"] = std::move(params);
    Append(line.dump());
}

void JsonLinesAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    nlohmann::ordered_json line;
    line["time"] = Clock::Now().ToString();
    line["property"] = name;
    line["value"] = value;
    Append(line.dump());
}

void JsonLinesAnalytics::Append(const std::string& line) {
    const std::string path = Path();
    if (path != loadedPath_) {
        // A new data folder: continue the file that is already there.
        contents_ = Storage::ReadFile(path).value_or("");
        if (!contents_.empty() && contents_.back() != '\n') contents_ += '\n';
        loadedPath_ = path;
    }
    contents_ += line;
    contents_ += '\n';
    Storage::AtomicWrite(path, contents_);
}

}  // namespace engine

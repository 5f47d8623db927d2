/*
 * Records what it is sent by appending to vectors, and answers Initialize through MainThreadQueue,
 * so the callback never runs inside the call itself. A failure set up by FailInitialization is
 * used up by the next Initialize, even one without a callback.
 */
#include "platform/services/memory_analytics.h"

#include <utility>

#include "platform/services/main_thread_queue.h"

namespace engine {

void MemoryAnalytics::FailInitialization(std::string status) {
    fail_ = true;
    failStatus_ = std::move(status);
}

void MemoryAnalytics::Initialize(const AnalyticsConfig& config, std::function<void(bool, std::string)> done) {
    initializations_.push_back(config);
    // The outcome is fixed before the flag is cleared, so later calls cannot change an answer
    // already queued.
    const bool ok = !fail_;
    std::string status = ok ? "Available" : failStatus_;
    fail_ = false;
    if (!done) return;
    MainThreadQueue::Post([done = std::move(done), ok, status = std::move(status)] { done(ok, status); });
}

void MemoryAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    events_.push_back({name, parameters});
}

void MemoryAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    properties_.push_back({name, value});
}

std::string MemoryAnalytics::PropertyValue(const std::string& name) const {
    // Walks from the newest entry, so the later of two values wins.
    for (auto it = properties_.rbegin(); it != properties_.rend(); ++it) {
        if (it->name == name) return it->value;
    }
    return {};
}

}  // namespace engine

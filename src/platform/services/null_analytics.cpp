/*
 * Drops events and properties, and answers Initialize with success through MainThreadQueue, so the
 * callback runs at a frame's start and not inside the call.
 */
#include "platform/services/null_analytics.h"

#include <utility>

#include "platform/services/main_thread_queue.h"

namespace engine {

void NullAnalytics::Initialize(const AnalyticsConfig&, std::function<void(bool, std::string)> done) {
    if (!done) return;
    MainThreadQueue::Post([done = std::move(done)] { done(true, "Available"); });
}

void NullAnalytics::LogEvent(const std::string&, const AnalyticsParameters&) {}

void NullAnalytics::SetUserProperty(const std::string&, const std::string&) {}

}  // namespace engine

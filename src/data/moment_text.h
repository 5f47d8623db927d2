#pragma once

#include <string>

#include "platform/core/date_time.h"

namespace game {

// Stored moments of the timed records: DateTime::ToString's culture-independent text.
class MomentText final {
  public:
    MomentText() = delete;

    // Yesterday at midnight by the clock: what a new record holds.
    static engine::DateTime YesterdayMidnight();
    static std::string Write(const engine::DateTime& moment) { return moment.ToString(); }
    // The stored moment; yesterday at midnight when the text cannot be read.
    static engine::DateTime Read(const std::string& text);
    static bool IsReadable(const std::string& text);
};

}  // namespace game

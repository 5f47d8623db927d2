/*
 * Reads stored moments with a fallback to yesterday's midnight; callers that must tell a bad text
 * from a real moment ask IsReadable first.
 */
#include "data/moment_text.h"

#include "platform/core/clock.h"

namespace game {

engine::DateTime MomentText::YesterdayMidnight() {
    return engine::Clock::Now().Date().AddDays(-1);
}

engine::DateTime MomentText::Read(const std::string& text) {
    if (auto parsed = engine::DateTime::Parse(text)) return *parsed;
    return YesterdayMidnight();
}

bool MomentText::IsReadable(const std::string& text) {
    return engine::DateTime::Parse(text).has_value();
}

}  // namespace game

/*
 * Now() reads a shared optional fake time first and falls back to the system clock when it is
 * empty.
 */
#include "platform/core/clock.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {

std::optional<DateTime>& Fake() {
    static std::optional<DateTime> fake;
    return fake;
}

DateTime RealNow() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm local{};
    localtime_r(&ts.tv_sec, &local);
    // std::tm counts years from 1900 and months from 0, hence the two corrections.
    const DateTime whole = DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                               local.tm_hour, local.tm_min, local.tm_sec);
    // The civil time holds whole seconds, so the fraction is added as microseconds: 1,500,000 ns
    // adds 1500 ticks.
    return DateTime::FromTicks(whole.Ticks() + ts.tv_nsec / 1000);
}

}  // namespace

DateTime Clock::Now() {
    return Fake() ? *Fake() : RealNow();
}

void Clock::SetFake(DateTime now) {
    Fake() = now;
}

void Clock::Advance(double seconds) {
    if (Fake()) Fake() = Fake()->AddSeconds(seconds);
}

void Clock::Reset() {
    Fake().reset();
}

bool Clock::IsFake() {
    return Fake().has_value();
}

}  // namespace engine

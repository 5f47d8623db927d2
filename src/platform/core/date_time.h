#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local civil moment (proleptic Gregorian calendar), microsecond precision, no time zone.
// Kept between 0001-01-01 00:00:00 and 9999-12-31 23:59:59.999999: results beyond are clamped.
class DateTime {
  public:
    // 0001-01-01 00:00:00.
    DateTime() = default;
    // The moment of these civil fields; out-of-range fields carry over (month 13 is next January,
    // day 32 of January is February 1, second 60 is the next minute).
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    int Year() const;
    // 1 to 12.
    int Month() const;
    // 1 to 31.
    int Day() const;
    // 0 to 23.
    int Hour() const;
    // 0 to 59.
    int Minute() const;
    // 0 to 59.
    int Second() const;
    // 0 to 999999.
    int Microsecond() const;
    // 0 = Sunday to 6 = Saturday.
    int DayOfWeek() const;
    // The same day at midnight.
    DateTime Date() const;

    // These add a signed amount, rounded to the microsecond.
    DateTime AddSeconds(double s) const;
    DateTime AddMinutes(double m) const;
    DateTime AddHours(double h) const;
    DateTime AddDays(double d) const;

    // Difference in seconds (positive when this is later).
    double operator-(const DateTime& o) const;
    auto operator<=>(const DateTime&) const = default;

    // Microseconds since 0001-01-01 00:00:00.
    int64_t Ticks() const { return ticks_; }
    // The moment `us` microseconds after 0001-01-01 (clamped to the range above).
    static DateTime FromTicks(int64_t us);

    // The one culture-independent text form, ISO 8601 without zone: "2026-12-23T09:30:05", with
    // ".ffffff" appended only when the moment has a fraction of a second, so Parse gives it back exactly.
    std::string ToString() const;
    // Reads exactly the form ToString writes (1 to 9 fraction digits, beyond microseconds dropped);
    // nullopt for anything else, including impossible dates like 2026-02-30.
    static std::optional<DateTime> Parse(std::string_view text);

    static constexpr int64_t kMicrosPerSecond = 1000000;
    static constexpr int64_t kMicrosPerDay = 86400 * kMicrosPerSecond;

  private:
    explicit DateTime(int64_t ticks) : ticks_(ticks) {}

    int64_t ticks_ = 0;
};

}  // namespace engine

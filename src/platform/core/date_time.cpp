/*
 * Stores a moment as one count of microseconds since 0001-01-01 and converts to and from calendar
 * fields on demand. FromCivil and Parse reach a day number through DaysFromCivil and add the time
 * of day; the date getters and ToString split the count again through CivilFromDays. Arithmetic
 * works on the count and clamps the result, so the getters can rely on a count that is never
 * negative.
 */
#include "platform/core/date_time.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

// Days from 0001-01-01 to 9999-12-31 inclusive.
constexpr int64_t kMaxDays = 3652059;
constexpr int64_t kMaxTicks = kMaxDays * DateTime::kMicrosPerDay - 1;

struct Civil {
    int64_t year;
    int month;
    int day;
};

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm; any year, month 1-12, day 1-31).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so the leap day comes last and January and February belong to
    // the year before. 1970-01-01 becomes year 1969: era 4, year 369 of the era, day 306, and
    // 584388 + 135080 - 719468 gives 0.
    y -= m <= 2 ? 1 : 0;
    // Rounded down by hand, because division truncates towards zero and yoe must stay within 0 to
    // 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, so the last day of a leap year does not
    // spill into the next. For 1970-01-01 doe is 135080, giving 134991 / 365 = 369.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Reverses the month formula of DaysFromCivil: day 306 gives mp 10, which is January 1, and
    // the year is then raised by one.
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// Day 0 of our ticks, 0001-01-01, counted from 1970-01-01.
const int64_t kEpochDays = DaysFromCivil(1, 1, 1);

bool IsLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int64_t y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

int64_t Clamp(int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
}

// Rounds towards minus infinity: -1 / 12 gives -1 where plain division gives 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

Civil CivilOf(int64_t ticks) {
    return CivilFromDays(ticks / DateTime::kMicrosPerDay + kEpochDays);
}

int64_t TimeOfDay(int64_t ticks) {
    return ticks % DateTime::kMicrosPerDay;
}

// Reads exactly `count` decimal digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t count) {
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    // Carry an out-of-range month into the year first; days and time then add linearly.
    const int64_t monthIndex = static_cast<int64_t>(year) * 12 + (month - 1);
    // Month 0 of 2026 has index 24311, which gives year 2025 and month 12.
    const int64_t y = FloorDiv(monthIndex, 12);
    const int m = static_cast<int>(monthIndex - y * 12) + 1;
    // Counting from the first of the month lets the day carry: January 32 is 31 days after January
    // 1.
    const int64_t days = DaysFromCivil(y, m, 1) - kEpochDays + (static_cast<int64_t>(day) - 1);
    const int64_t seconds = static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second;
    // Whole days first, limited to just beyond the range, so the microsecond product cannot overflow.
    int64_t totalDays = days + seconds / 86400;
    // May be negative, as with second -1, and then takes time off the day.
    const int64_t rest = seconds % 86400;
    // One day beyond either end is enough: rest is shorter than a day, so the sum stays outside
    // the range and Clamp picks the right end.
    if (totalDays > kMaxDays + 1) totalDays = kMaxDays + 1;
    if (totalDays < -1) totalDays = -1;
    return DateTime(Clamp(totalDays * kMicrosPerDay + rest * kMicrosPerSecond));
}

int DateTime::Year() const {
    return static_cast<int>(CivilOf(ticks_).year);
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}
int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(ticks_) / (3600 * kMicrosPerSecond));
}
int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay(ticks_) / (60 * kMicrosPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(ticks_) / kMicrosPerSecond % 60);
}
int DateTime::Microsecond() const {
    // A day is a whole number of seconds, so the days need not be removed first.
    return static_cast<int>(ticks_ % kMicrosPerSecond);
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    return static_cast<int>((ticks_ / kMicrosPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - TimeOfDay(ticks_));
}

DateTime DateTime::AddSeconds(double s) const {
    const double delta = std::round(s * static_cast<double>(kMicrosPerSecond));
    // Anything beyond the whole range (or NaN) would overflow the tick count: clamp first.
    if (!(delta < static_cast<double>(kMaxTicks))) return DateTime(std::isnan(delta) ? ticks_ : kMaxTicks);
    if (!(delta > -static_cast<double>(kMaxTicks))) return DateTime(0);
    // Both terms are now within kMaxTicks, about 3.2e17, so the sum cannot overflow before Clamp
    // sees it.
    return DateTime(Clamp(ticks_ + static_cast<int64_t>(delta)));
}

DateTime DateTime::AddMinutes(double m) const {
    return AddSeconds(m * 60.0);
}
DateTime DateTime::AddHours(double h) const {
    return AddSeconds(h * 3600.0);
}
DateTime DateTime::AddDays(double d) const {
    return AddSeconds(d * 86400.0);
}

double DateTime::operator-(const DateTime& o) const {
    return static_cast<double>(ticks_ - o.ticks_) / static_cast<double>(kMicrosPerSecond);
}

DateTime DateTime::FromTicks(int64_t us) {
    return DateTime(Clamp(us));
}

std::string DateTime::ToString() const {
    const Civil c = CivilOf(ticks_);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(),
                                   Minute(), Second());
    if (Microsecond() != 0) text += fmt::format(".{:06}", Microsecond());
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss is 19 characters; the separators must be exactly these.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // The month is checked before DaysInMonth is called, which uses it as a table index.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) ||
        *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    int64_t micros = 0;
    if (text.size() > 19) {
        const size_t digits = text.size() - 20;
        if (text[19] != '.' || digits < 1 || digits > 9) return std::nullopt;
        int64_t scale = kMicrosPerSecond;
        for (size_t i = 20; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            // With ".5" scale drops to 100000 and 500000 microseconds are added; in ".1234567" the
            // 7 adds nothing.
            scale /= 10;
            micros += (text[i] - '0') * scale;  // scale reaches 0 past the sixth digit
        }
    }
    // Needs no clamp: the fields are checked, and the latest input, 9999-12-31T23:59:59.999999, is
    // exactly kMaxTicks.
    return DateTime(FromCivil(*year, *month, *day, *hour, *minute, *second).ticks_ + micros);
}

}  // namespace engine

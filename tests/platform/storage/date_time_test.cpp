/*
 * Pins down the calendar arithmetic and text form of DateTime, and the replaceable time source
 * Clock. Dates are built from civil fields, then compared as fields, text and ticks, so each
 * representation checks the others. Building from fields is lenient and carries overflow, whereas
 * parsing text is strict and yields an empty optional for anything malformed. Clock keeps its fake
 * time in static state, so a test that sets it has to reset it.
 */
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/core/date_time.h"

namespace engine {
namespace {

// One moment in its fields, its text and its weekday. Weekdays are numbered with Monday as 1, so
// Thursday is 4 and Friday is 5.
struct CivilCase {
    int year, month, day, hour, minute, second;
    const char* text;
    int dayOfWeek;
};

TEST(DateTimeTest, CivilFieldsAndTextRoundTrip) {
    // The table covers both ends of the supported range and leap days from ordinary and 400-year
    // leap years, where a day count is most easily off by one.
    const CivilCase cases[] = {
        {1, 1, 1, 0, 0, 0, "0001-01-01T00:00:00", 1},  // the first day was a Monday
        {1970, 1, 1, 0, 0, 0, "1970-01-01T00:00:00", 4},
        {2000, 2, 29, 12, 0, 0, "2000-02-29T12:00:00", 2},  // 400-year leap
        {2024, 2, 29, 23, 59, 59, "2024-02-29T23:59:59", 4},
        {2026, 12, 23, 9, 30, 5, "2026-12-23T09:30:05", 3},
        {9999, 12, 31, 23, 59, 59, "9999-12-31T23:59:59", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const DateTime t = DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(t.Year(), c.year);
        EXPECT_EQ(t.Month(), c.month);
        EXPECT_EQ(t.Day(), c.day);
        EXPECT_EQ(t.Hour(), c.hour);
        EXPECT_EQ(t.Minute(), c.minute);
        EXPECT_EQ(t.Second(), c.second);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(t.ToString(), c.text);
        const auto parsed = DateTime::Parse(c.text);
        // The result is dereferenced on the next line, so an empty one must end the test here.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, t);
        EXPECT_EQ(DateTime::FromTicks(t.Ticks()), t);
    }
    // A default-constructed value is tick 0, the first moment of year 1, and not the current time.
    EXPECT_EQ(DateTime(), DateTime::FromTicks(0));
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
}

TEST(DateTimeTest, FractionsOfSecondsRoundTripExactly) {
    // A quarter of a second is exact in binary, so the round trip can be compared for equality
    // without a tolerance.
    const DateTime t = DateTime::FromCivil(2026, 12, 23, 9, 30, 5).AddSeconds(0.25);
    // A fraction is printed with six digits, while whole seconds print none, as the table in the
    // test before shows.
    EXPECT_EQ(t.ToString(), "2026-12-23T09:30:05.250000");
    EXPECT_EQ(DateTime::Parse(t.ToString()), t);
    EXPECT_EQ(DateTime::Parse("2026-12-23T09:30:05.5"),
              DateTime::FromCivil(2026, 12, 23, 9, 30, 5).AddSeconds(0.5));
    // Beyond the microsecond the digits are dropped, not rounded into the next second.
    EXPECT_EQ(DateTime::Parse("2026-12-23T09:30:05.999999999")->Second(), 5);
}

TEST(DateTimeTest, ParseRejectsEverythingButTheOneForm) {
    // One to nine fraction digits are a valid form, so nine pass in the test above and the ten
    // here do not. "+026" has the right width but a sign in place of a digit. Fields are checked
    // against the real calendar: hour 24, second 60 and 29 February 1900 are refused, not carried
    // into the next unit.
    const char* bad[] = {
        "",
        "2026-12-23",
        "2026-12-23 09:30:05",   // space instead of T
        "2026-12-23T09:30:05Z",  // zone
        "2026-12-23T09:30:05+01:00",
        "2026-12-23T09:30:05.",  // dot without digits
        "2026-12-23T09:30:05.1234567890",
        "2026-12-23T09:30",
        " 2026-12-23T09:30:05",
        "2026-12-23T09:30:05 ",
        "26-12-23T09:30:05",
        "2026-2-3T09:30:05",
        "+026-12-23T09:30:05",
        "0000-01-01T00:00:00",
        "2026-00-10T00:00:00",
        "2026-13-10T00:00:00",
        "2026-02-30T00:00:00",  // impossible date
        "2025-02-29T00:00:00",  // not a leap year
        "1900-02-29T00:00:00",  // century, not leap
        "2026-04-31T00:00:00",
        "2026-12-00T00:00:00",
        "2026-12-23T24:00:00",
        "2026-12-23T09:60:00",
        "2026-12-23T09:30:60",
        "23/12/2026 09:30:05",  // a culture's own form
        "2026-12-23T09:3a:05",
    };
    for (const char* text : bad)
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
}

TEST(DateTimeTest, ArithmeticCrossesMidnightMonthAndYearEnds) {
    const DateTime eve = DateTime::FromCivil(2026, 1, 31, 22, 0, 0);
    EXPECT_EQ(eve.AddHours(3).ToString(), "2026-02-01T01:00:00");
    EXPECT_EQ(DateTime::FromCivil(2024, 2, 28, 23, 0, 0).AddHours(1).ToString(), "2024-02-29T00:00:00");
    EXPECT_EQ(DateTime::FromCivil(2026, 2, 28, 23, 0, 0).AddHours(1).ToString(), "2026-03-01T00:00:00");
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 31, 21, 0, 0).AddHours(3).ToString(), "2027-01-01T00:00:00");
    // The time fields may be left out and then mean midnight.
    EXPECT_EQ(DateTime::FromCivil(2026, 3, 1).AddDays(-1).ToString(), "2026-02-28T00:00:00");
    EXPECT_EQ(eve.AddMinutes(-90).ToString(), "2026-01-31T20:30:00");
    // Subtracting two moments gives seconds as a floating-point number: 10800 is three hours. The
    // next check shows the sign, which is negative when the right-hand moment is the later one.
    EXPECT_EQ(eve.AddSeconds(10800) - eve, 10800.0);
    EXPECT_EQ(eve - eve.AddDays(1), -86400.0);
    EXPECT_EQ(eve.Date().ToString(), "2026-01-31T00:00:00");
    // Date drops the time of day, so it precedes any moment later that same day.
    EXPECT_LT(eve.Date(), eve);
    // Whole days between two midnights, as the daily records count them.
    EXPECT_EQ((DateTime::FromCivil(2026, 3, 1) - DateTime::FromCivil(2026, 2, 1)) / 86400.0, 28.0);
}

TEST(DateTimeTest, OutOfRangeFieldsCarryAndResultsClampToTheRange) {
    // Month 13 of 2026 becomes January 2027, just as 32 January becomes 1 February and second -1
    // borrows from the previous year.
    EXPECT_EQ(DateTime::FromCivil(2026, 13, 1).ToString(), "2027-01-01T00:00:00");
    EXPECT_EQ(DateTime::FromCivil(2026, 1, 32).ToString(), "2026-02-01T00:00:00");
    EXPECT_EQ(DateTime::FromCivil(2026, 1, 1, 0, 0, -1).ToString(), "2025-12-31T23:59:59");
    EXPECT_EQ(DateTime().AddSeconds(-1), DateTime());
    // Such a sum is far beyond what an integer tick count can hold, so it has to be limited before
    // conversion; the result stops at the last microsecond of year 9999.
    EXPECT_EQ(DateTime().AddDays(1e300).ToString(), "9999-12-31T23:59:59.999999");
    // Fields at the limits of int must not overflow on the way to the clamp. Large ones end in the
    // last year and very negative ones at the first moment.
    EXPECT_EQ(DateTime::FromCivil(2147483647, 12, 31, 2147483647).Year(), 9999);
    EXPECT_EQ(DateTime::FromCivil(-2147483647, 1, 1, -2147483647), DateTime());
}

TEST(ClockTest, FakeTimeIsHeldAndAdvancedUntilReset) {
    const DateTime start = DateTime::FromCivil(2026, 12, 23, 9, 0, 0);
    Clock::SetFake(start);
    EXPECT_TRUE(Clock::IsFake());
    EXPECT_EQ(Clock::Now(), start);
    // Advance takes seconds, so 3 * 3600 moves the held time on by three hours. Until then the
    // fake clock stands still, which is why Now can be compared exactly.
    Clock::Advance(3 * 3600);
    EXPECT_EQ(Clock::Now(), start.AddHours(3));
    Clock::Reset();
    EXPECT_FALSE(Clock::IsFake());
    Clock::Advance(1e9);  // no effect on the real clock
    const DateTime real = Clock::Now();
    // The real date differs from run to run, so only a wide range of years can be asserted.
    EXPECT_GT(real.Year(), 2000);
    EXPECT_LT(real.Year(), 3000);
    // Advancing the real clock must not switch it to a fake one either.
    EXPECT_FALSE(Clock::IsFake());
}

}  // namespace
}  // namespace engine

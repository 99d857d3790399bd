#include "engine/runtime/Clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/runtime/DateTime.h"

namespace kvl {
namespace {

// Guards against calendar arithmetic that drifts from the proleptic Gregorian count the tick values of
// save files are written in (leap centuries, the epoch, the first and last day).
TEST(DateTimeTest, TicksMatchTheCalendar) {
    EXPECT_EQ(DateTime::FromParts(1, 1, 1).ticks, 0);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).ticks, DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).ticks, 621355968000000000LL);
    EXPECT_EQ(DateTime::FromParts(2001, 1, 1).ticks, 631139040000000000LL);
    EXPECT_EQ(DateTime::FromParts(2000, 3, 1).ticks - DateTime::FromParts(2000, 2, 28).ticks,
              2 * DateTime::TicksPerDay);
    EXPECT_EQ(DateTime::FromParts(1900, 3, 1).ticks - DateTime::FromParts(1900, 2, 28).ticks, DateTime::TicksPerDay);

    const DateTime d = DateTime::FromParts(2024, 2, 29, 23, 59, 58, 999, -300);
    EXPECT_EQ(d.year(), 2024);
    EXPECT_EQ(d.month(), 2);
    EXPECT_EQ(d.day(), 29);
    EXPECT_EQ(d.hour(), 23);
    EXPECT_EQ(d.minute(), 59);
    EXPECT_EQ(d.second(), 58);
    EXPECT_EQ(d.millisecond(), 999);
    EXPECT_EQ(d.dayOfWeek(), 4);  // a Thursday
    EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999).year(), 9999);
}

// Guards against dates that do not exist being accepted (and wrapped into another date).
TEST(DateTimeTest, FromPartsRejectsDatesThatDoNotExist) {
    struct Case {
        int year, month, day, hour, offset;
    };
    for (Case c : {Case{2023, 2, 29, 0, 0}, Case{1900, 2, 29, 0, 0}, Case{2024, 13, 1, 0, 0}, Case{2024, 0, 1, 0, 0},
                   Case{2024, 4, 31, 0, 0}, Case{2024, 1, 257, 0, 0}, Case{0, 1, 1, 0, 0}, Case{2024, 1, 1, 24, 0},
                   Case{2024, 1, 1, 0, 15 * 60}}) {
        EXPECT_THROW(DateTime::FromParts(c.year, c.month, c.day, c.hour, 0, 0, 0, c.offset), std::out_of_range)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << " offset " << c.offset;
    }
}

struct RoundTrip {
    const char* text;
    int year, month, day, hour, minute, second;
    std::int64_t fractionTicks;
    int offsetMinutes;
};

class Iso8601RoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

// Guards against dates changing when written to a save file and read back: sign and minutes of the
// offset, leap days, the seventh fraction digit, the ends of the calendar.
TEST_P(Iso8601RoundTripTest, ReadsPartsAndWritesTheSameText) {
    const RoundTrip& c = GetParam();
    DateTime d;
    ASSERT_TRUE(DateTime::FromIso8601(c.text, d));
    EXPECT_EQ(d.ticks, DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second).ticks + c.fractionTicks);
    EXPECT_EQ(d.offsetMinutes, c.offsetMinutes);
    EXPECT_EQ(d.ToIso8601(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, Iso8601RoundTripTest,
    ::testing::Values(RoundTrip{"2026-12-27T14:03:05.1234567+01:00", 2026, 12, 27, 14, 3, 5, 1234567, 60},
                      RoundTrip{"2024-02-29T23:59:59.9999999-03:30", 2024, 2, 29, 23, 59, 59, 9999999, -210},
                      RoundTrip{"2000-02-29T00:00:00.0000001-12:00", 2000, 2, 29, 0, 0, 0, 1, -720},
                      RoundTrip{"1999-12-31T12:30:00.5000000+05:45", 1999, 12, 31, 12, 30, 0, 5000000, 345},
                      RoundTrip{"0001-01-01T00:00:00.0000000+00:00", 1, 1, 1, 0, 0, 0, 0, 0},
                      RoundTrip{"9999-12-31T23:59:59.9999999+14:00", 9999, 12, 31, 23, 59, 59, 9999999, 840}));

// Guards against the reader accepting text it cannot have written sensibly, or misreading the shorter
// forms other writers produce.
TEST(DateTimeTest, FromIso8601ShorterFormsAndRejects) {
    DateTime d;
    ASSERT_TRUE(DateTime::FromIso8601("2024-06-01T08:00:00Z", d));
    EXPECT_EQ(d.ToIso8601(), "2024-06-01T08:00:00.0000000+00:00");
    ASSERT_TRUE(DateTime::FromIso8601("2024-06-01T08:00:00.25-01:00", d));
    EXPECT_EQ(d.ToIso8601(), "2024-06-01T08:00:00.2500000-01:00");
    ASSERT_TRUE(DateTime::FromIso8601("2024-06-01T08:00:00", d));
    EXPECT_EQ(d.offsetMinutes, 0);

    const DateTime untouched{12345, 60};
    for (const char* bad :
         {"", "2023-02-29T00:00:00Z", "2024-13-01T00:00:00Z", "2024-00-10T00:00:00Z", "2024-06-31T00:00:00Z",
          "2024-06-01T24:00:00Z", "2024-06-01T08:60:00Z", "2024-06-01T08:00:60Z", "2024-06-01 08:00:00Z",
          "2024-06-01T08:00:00.Z", "2024-06-01T08:00:00.12345678Z", "2024-06-01T08:00:00+15:00",
          "2024-06-01T08:00:00+01:60", "2024-06-01T08:00:00+0100", "2024-06-01T08:00:00Zjunk", "24-06-01T08:00:00Z",
          "2024-6-01T08:00:00Z", "0000-01-01T00:00:00Z", "not a date"}) {
        DateTime out = untouched;
        EXPECT_FALSE(DateTime::FromIso8601(bad, out)) << bad;
        EXPECT_EQ(out.ticks, untouched.ticks) << bad;
        EXPECT_EQ(out.offsetMinutes, untouched.offsetMinutes) << bad;
    }
}

// Guards against comparing local readings instead of moments, and against offset arithmetic with the
// wrong sign.
TEST(DateTimeTest, ComparesMomentsAcrossOffsets) {
    DateTime paris, newYork, utc;
    ASSERT_TRUE(DateTime::FromIso8601("2024-01-01T00:30:00+01:00", paris));
    ASSERT_TRUE(DateTime::FromIso8601("2023-12-31T18:30:00-05:00", newYork));
    ASSERT_TRUE(DateTime::FromIso8601("2023-12-31T23:30:00Z", utc));
    EXPECT_EQ(paris, newYork);
    EXPECT_EQ(paris.UtcTicks(), utc.ticks);
    EXPECT_EQ(newYork.ToUtc().ToIso8601(), "2023-12-31T23:30:00.0000000+00:00");
    EXPECT_EQ(utc.ToOffset(-210).ToIso8601(), "2023-12-31T20:00:00.0000000-03:30");
    EXPECT_LT(newYork, paris.AddSeconds(1));
    EXPECT_GT(newYork, paris.AddTicks(-1));
    EXPECT_DOUBLE_EQ(paris.AddHours(2).SecondsSince(newYork), 7200.0);
}

// Guards against additions that lose the leap day, break at month and year ends, or truncate fractions.
TEST(DateTimeTest, AdditionsCrossCalendarBoundaries) {
    const DateTime feb28 = DateTime::FromParts(2024, 2, 28, 12, 0, 0, 0, 120);
    EXPECT_EQ(feb28.AddDays(1).ToIso8601(), "2024-02-29T12:00:00.0000000+02:00");
    EXPECT_EQ(feb28.AddDays(2).ToIso8601(), "2024-03-01T12:00:00.0000000+02:00");
    EXPECT_EQ(feb28.AddDays(-59).ToIso8601(), "2023-12-31T12:00:00.0000000+02:00");
    EXPECT_EQ(feb28.AddSeconds(0.00000015).ticks - feb28.ticks, 2);
    EXPECT_EQ(feb28.AddMinutes(-720.5).ToIso8601(), "2024-02-27T23:59:30.0000000+02:00");
}

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        Clock::UseSystem();
        if (savedTz_) {
            setenv("TZ", savedTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    void SetZone(const char* posixZone) {
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        setenv("TZ", posixZone, 1);
        tzset();
    }
    static std::int64_t SystemUtcTicks() {
        using namespace std::chrono;
        return DateTime::UnixEpochTicks + duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() *
                                              DateTime::TicksPerMillisecond;
    }

private:
    std::optional<std::string> savedTz_;
};

// Guards against a pinned clock leaking the system time, or Advance and UtcNow disagreeing with it.
TEST_F(ClockTest, FixedClockReturnsWhatWasSet) {
    const DateTime pinned = DateTime::FromParts(2030, 12, 31, 23, 59, 30, 0, -480);
    Clock::SetFixed(pinned);
    EXPECT_TRUE(Clock::isFixed());
    EXPECT_EQ(Clock::Now().ticks, pinned.ticks);
    EXPECT_EQ(Clock::Now().offsetMinutes, -480);
    EXPECT_EQ(Clock::UtcNow().ToIso8601(), "2031-01-01T07:59:30.0000000+00:00");
    Clock::Advance(45);
    EXPECT_EQ(Clock::Now().ToIso8601(), "2031-01-01T00:00:15.0000000-08:00");
    Clock::UseSystem();
    EXPECT_FALSE(Clock::isFixed());
    EXPECT_NEAR(static_cast<double>(Clock::UtcNow().ticks - SystemUtcTicks()), 0.0, 60.0 * DateTime::TicksPerSecond);
}

// Guards against local time with the offset's sign flipped or its minutes dropped (a zone 3 h 30 west).
TEST_F(ClockTest, NowUsesTheMachineOffset) {
    SetZone("XYZ+03:30");
    const DateTime local = Clock::Now();
    const DateTime utc = Clock::UtcNow();
    EXPECT_EQ(local.offsetMinutes, -210);
    EXPECT_EQ(utc.offsetMinutes, 0);
    EXPECT_NEAR(static_cast<double>(local.UtcTicks() - utc.ticks), 0.0, 5.0 * DateTime::TicksPerSecond);
    EXPECT_EQ(local.ticks - local.UtcTicks(), -210 * DateTime::TicksPerMinute);
}

// Guards against Advance doing nothing on the system clock, or the shift outliving UseSystem.
TEST_F(ClockTest, AdvanceShiftsTheSystemClockUntilReset) {
    Clock::Advance(2 * 86400.0);
    EXPECT_NEAR(static_cast<double>(Clock::UtcNow().ticks - SystemUtcTicks()), 2.0 * DateTime::TicksPerDay,
                60.0 * DateTime::TicksPerSecond);
    Clock::UseSystem();
    EXPECT_NEAR(static_cast<double>(Clock::UtcNow().ticks - SystemUtcTicks()), 0.0, 60.0 * DateTime::TicksPerSecond);
}

}  // namespace
}  // namespace kvl

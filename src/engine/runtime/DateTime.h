#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvl {

// A wall-clock date and time with its offset from UTC, for save dates and timestamps (never for the
// simulation, which runs on Time). Ticks count 100 ns of local time since 0001-01-01T00:00:00 on the
// proleptic Gregorian calendar. Comparisons are between instants: two values that name the same moment
// under different offsets are equal.
struct DateTime {
    /// Ticks in one millisecond.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    /// Ticks in one second.
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    /// Ticks in one minute.
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    /// Ticks in one hour.
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    /// Ticks in one day.
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    /// Ticks of 1970-01-01T00:00:00, the start of Unix time.
    static constexpr std::int64_t UnixEpochTicks = 719'162 * TicksPerDay;
    /// Largest offset from UTC accepted, in minutes (14 hours either way).
    static constexpr int MaxOffsetMinutes = 14 * 60;

    std::int64_t ticks = 0;  // local time
    int offsetMinutes = 0;   // local time minus UTC

    /// The local date and time of the given parts; throws std::out_of_range for a date that does not exist.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, int offsetMinutes = 0);
    /// The moment utcTicks (ticks of UTC) seen at the given offset.
    static DateTime FromUtcTicks(std::int64_t utcTicks, int offsetMinutes = 0);
    /// Reads "YYYY-MM-DDTHH:MM:SS[.fffffff][Z|+HH:MM|-HH:MM]" (no offset reads as UTC); false when malformed
    /// or not a real date, leaving result unchanged.
    static bool FromIso8601(std::string_view text, DateTime& result);
    /// Text as "2026-12-27T14:03:05.1234567+01:00" (always seven fraction digits and an offset).
    std::string ToIso8601() const;

    /// Year, 1 to 9999.
    int year() const;
    /// Month, 1 to 12.
    int month() const;
    /// Day of the month, from 1.
    int day() const;
    /// Hour, 0 to 23.
    int hour() const;
    /// Minute, 0 to 59.
    int minute() const;
    /// Second, 0 to 59.
    int second() const;
    /// Millisecond, 0 to 999.
    int millisecond() const;
    /// Day of the week, 0 for Sunday to 6 for Saturday.
    int dayOfWeek() const;

    /// The same moment in ticks of UTC.
    std::int64_t UtcTicks() const { return ticks - offsetMinutes * TicksPerMinute; }
    /// The same moment at offset 0.
    DateTime ToUtc() const { return FromUtcTicks(UtcTicks(), 0); }
    /// The same moment at another offset.
    DateTime ToOffset(int minutes) const { return FromUtcTicks(UtcTicks(), minutes); }

    /// Later by the given ticks (earlier when negative).
    DateTime AddTicks(std::int64_t value) const { return {ticks + value, offsetMinutes}; }
    /// Later by the given seconds, rounded to the nearest tick.
    DateTime AddSeconds(double value) const;
    /// Later by the given minutes, rounded to the nearest tick.
    DateTime AddMinutes(double value) const { return AddSeconds(value * 60.0); }
    /// Later by the given hours, rounded to the nearest tick.
    DateTime AddHours(double value) const { return AddSeconds(value * 3600.0); }
    /// Later by the given days, rounded to the nearest tick.
    DateTime AddDays(double value) const { return AddSeconds(value * 86400.0); }
    /// Seconds from earlier to this moment (negative when earlier is later).
    double SecondsSince(const DateTime& earlier) const;

    /// Whether both name the same moment.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.UtcTicks() == b.UtcTicks(); }
    /// Orders by moment.
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.UtcTicks() <=> b.UtcTicks();
    }
};

}  // namespace kvl

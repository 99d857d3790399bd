/*
 * Converts between tick counts, calendar parts and ISO 8601 text. A value stores local ticks and
 * its offset; the calendar getters and the writer split those ticks into a day number, which goes
 * through the <chrono> calendar, and a time of day. FromParts and FromIso8601 go the other way
 * through the same date check, but the first throws on bad input and the second returns false.
 * Elapsed time is measured on UTC ticks, so offsets do not distort it.
 */
#include "engine/runtime/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace kvl {

namespace {

// Days from 0001-01-01 to 1970-01-01, where the calendar of <chrono> counts from.
constexpr std::int64_t kUnixEpochDays = 719'162;

// Rounds down where plain division rounds towards zero. One tick before 0001-01-01 is day -1:
// FloorDiv(-1, TicksPerDay) gives -1, while / would give 0. The divisor must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::chrono::year_month_day CivilDate(std::int64_t ticks) {
    // Moves the day count from year 1 to the 1970 origin of sys_days: ticks 0 becomes day -719162,
    // which is 0001-01-01.
    const std::int64_t days = FloorDiv(ticks, DateTime::TicksPerDay) - kUnixEpochDays;
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

// Lies between 0 and TicksPerDay - 1 even for negative ticks, because the day is rounded down: -1
// gives the last tick of the day before.
std::int64_t TimeOfDay(std::int64_t ticks) {
    return ticks - FloorDiv(ticks, DateTime::TicksPerDay) * DateTime::TicksPerDay;
}

// Ticks at midnight of a date; false when the date does not exist (Feb 30, month 13, year 0).
bool DateTicks(int year, int month, int day, std::int64_t& out) {
    // Range checks first: the calendar types keep only the low bits of out-of-range parts.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Catches days the month does not have, such as April 31 or February 29 outside a leap year.
    if (!date.ok()) return false;
    // The inverse of the shift in CivilDate; both must use the same constant for dates to survive
    // the round trip.
    const std::int64_t days = std::chrono::sys_days{date}.time_since_epoch().count() + kUnixEpochDays;
    out = days * DateTime::TicksPerDay;
    return true;
}

// Reads exactly count decimal digits at text[pos], advancing pos.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& value) {
    // Checked before any character is read, so the loop cannot run past the end of the text.
    if (pos + count > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // The position moves only on success, though value may already hold a partial number after a
    // failure.
    pos += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             int offsetMinutes) {
    std::int64_t midnight = 0;
    if (!DateTicks(year, month, day, midnight)) throw std::out_of_range("DateTime: no such date");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("DateTime: no such time of day");
    if (offsetMinutes < -MaxOffsetMinutes || offsetMinutes > MaxOffsetMinutes)
        throw std::out_of_range("DateTime: offset beyond 14 hours");
    // The tick constants are 64-bit, so each product is computed in 64 bits and a full day does
    // not overflow an int.
    const std::int64_t time =
        hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond + millisecond * TicksPerMillisecond;
    return {midnight + time, offsetMinutes};
}

// Stores local ticks: noon UTC at offset 60 is kept as 13:00, and UtcTicks subtracts the hour
// again. The offset is not range-checked here.
DateTime DateTime::FromUtcTicks(std::int64_t utcTicks, int offsetMinutes) {
    return {utcTicks + offsetMinutes * TicksPerMinute, offsetMinutes};
}

bool DateTime::FromIso8601(std::string_view text, DateTime& result) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The order of the tests is the order of the text. Each step advances pos for the next, and
    // the first mismatch ends the chain.
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
        return false;
    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        std::int64_t scale = TicksPerSecond;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Seven digits reach down to a single tick; an eighth would be finer than a tick and
            // is refused rather than rounded.
            if (++digits > 7) return false;
            scale /= 10;
            // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 and 5 *
            // 100,000, giving 2,500,000 ticks.
            fraction += (text[pos] - '0') * scale;
            ++pos;
        }
        // A point must be followed by at least one digit.
        if (digits == 0) return false;
    }
    int offset = 0;
    if (pos < text.size()) {
        const char sign = text[pos++];
        if (sign == 'Z') {
            offset = 0;
        } else if (sign == '+' || sign == '-') {
            int offsetHours = 0, offsetMins = 0;
            if (!ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
                !ReadDigits(text, pos, 2, offsetMins) || offsetMins > 59)
                return false;
            // The sign is applied to the total, so it covers the minutes too: "-05:30" gives 330
            // and then -330.
            offset = offsetHours * 60 + offsetMins;
            if (offset > MaxOffsetMinutes) return false;
            if (sign == '-') offset = -offset;
        } else {
            return false;
        }
    }
    // Anything left after the offset makes the text malformed.
    if (pos != text.size()) return false;
    std::int64_t midnight = 0;
    // Only upper limits need testing, since ReadDigits cannot produce a negative number.
    if (!DateTicks(year, month, day, midnight) || hour > 23 || minute > 59 || second > 59) return false;
    // The sole write to result, after every check has passed; this is what keeps it unchanged on
    // failure.
    result = {midnight + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond + fraction, offset};
    return true;
}

// Written digit by digit rather than through printf: a long game's save holds thousands of dates. Fields
// out of their width (a year past 9999) go through printf, which widens them as before.
std::string DateTime::ToIso8601() const {
    const std::int64_t time = TimeOfDay(ticks);
    // The sign is written separately, so hours and minutes are taken from the absolute value: -90
    // becomes "-01:30", not two negative parts.
    const int magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    const std::chrono::year_month_day date = CivilDate(ticks);
    const int year = static_cast<int>(date.year());
    const int month = static_cast<int>(static_cast<unsigned>(date.month()));
    const int day = static_cast<int>(static_cast<unsigned>(date.day()));
    const int hour = static_cast<int>(time / TicksPerHour), minute = static_cast<int>(time / TicksPerMinute % 60);
    const int second = static_cast<int>(time / TicksPerSecond % 60);
    const long long fraction = static_cast<long long>(time % TicksPerSecond);
    char buffer[96];
    // The digit writer below handles only non-negative values that fit their fixed width, so
    // anything else takes the printf route.
    if (year < 0 || year > 9999 || hour > 99 || fraction < 0 || fraction > 9999999 || magnitude / 60 > 99) {
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d", year, month, day, hour,
                      minute, second, fraction, offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
        return buffer;
    }
    char* out = buffer;
    auto digits = [&out](long long value, int width) {
        // Fills the field from right to left, which gives leading zeros: 7 in width 2 becomes
        // "07". Digits beyond the width would be lost.
        for (int i = width - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
        out += width;
    };
    auto put = [&out](char c) { *out++ = c; };
    digits(year, 4), put('-'), digits(month, 2), put('-'), digits(day, 2), put('T');
    digits(hour, 2), put(':'), digits(minute, 2), put(':'), digits(second, 2), put('.'), digits(fraction, 7);
    put(offsetMinutes < 0 ? '-' : '+'), digits(magnitude / 60, 2), put(':'), digits(magnitude % 60, 2);
    // The buffer has no terminating zero on this path, so the length comes from the two pointers.
    return std::string(buffer, out);
}

int DateTime::year() const { return static_cast<int>(CivilDate(ticks).year()); }

int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks).month())); }

int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks).day())); }

int DateTime::hour() const { return static_cast<int>(TimeOfDay(ticks) / TicksPerHour); }

int DateTime::minute() const { return static_cast<int>(TimeOfDay(ticks) / TicksPerMinute % 60); }

int DateTime::second() const { return static_cast<int>(TimeOfDay(ticks) / TicksPerSecond % 60); }

int DateTime::millisecond() const { return static_cast<int>(TimeOfDay(ticks) / TicksPerMillisecond % 1000); }

// Adding 7 keeps the sum positive for days before year 1, and 1 moves Monday to its place: day 0
// gives 8 % 7 = 1, day -1 gives 7 % 7 = 0, a Sunday.
int DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((FloorDiv(ticks, TicksPerDay) % 7 + 7 + 1) % 7);
}

DateTime DateTime::AddSeconds(double value) const {
    // Rounding happens once, on the tick count: 0.25 seconds adds 2,500,000 ticks. The offset
    // stays as it was.
    return AddTicks(std::llround(value * static_cast<double>(TicksPerSecond)));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    // The subtraction is done in whole ticks before converting to double, which keeps short
    // intervals between modern dates precise. 12:00 at +01:00 and 11:00 at +00:00 give 0.
    return static_cast<double>(UtcTicks() - earlier.UtcTicks()) / static_cast<double>(TicksPerSecond);
}

}  // namespace kvl

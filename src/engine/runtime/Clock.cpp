/*
 * Supplies wall time from one of two sources: a pinned DateTime, or the system clock plus a shift
 * in ticks. Both live in file-level state without locking, and the pinned value takes precedence
 * while it is set.
 */
#include "engine/runtime/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace kvl {

namespace {

std::optional<DateTime> fixed_;
// Added to every system reading. Pinning the clock does not clear it; UseSystem does.
std::int64_t shiftTicks_ = 0;

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

std::int64_t SystemUtcTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Floor drops any part finer than a 100 ns tick, towards the past.
    return DateTime::UnixEpochTicks + std::chrono::floor<Ticks>(sinceEpoch).count() + shiftTicks_;
}

// The machine's offset from UTC at a moment, in minutes east of Greenwich.
int LocalOffsetMinutes(std::int64_t utcTicks) {
    const auto seconds = static_cast<std::time_t>((utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond);
    std::tm local{};
    // If the conversion fails, local time falls back to UTC.
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

DateTime Clock::Now() {
    if (fixed_) return *fixed_;
    // One reading serves both the time and its offset, so they cannot disagree around a
    // daylight-saving change.
    const std::int64_t utc = SystemUtcTicks();
    return DateTime::FromUtcTicks(utc, LocalOffsetMinutes(utc));
}

DateTime Clock::UtcNow() {
    if (fixed_) return fixed_->ToUtc();
    return DateTime::FromUtcTicks(SystemUtcTicks(), 0);
}

void Clock::SetFixed(DateTime value) { fixed_ = value; }

void Clock::Advance(double seconds) {
    if (fixed_) {
        fixed_ = fixed_->AddSeconds(seconds);
    } else {
        // Shifts add up: two calls with 1.5 move the clock by 30,000,000 ticks, or 3 seconds.
        shiftTicks_ += std::llround(seconds * static_cast<double>(DateTime::TicksPerSecond));
    }
}

void Clock::UseSystem() {
    fixed_.reset();
    shiftTicks_ = 0;
}

bool Clock::isFixed() { return fixed_.has_value(); }

}  // namespace kvl

#pragma once

#include "engine/runtime/DateTime.h"

namespace kvl {

// Wall time for the few places that need a date (save dates, timestamps); the simulation never reads it.
// Tests pin it with SetFixed and move it with Advance.
class Clock {
public:
    /// The current local time with the machine's offset from UTC (or the fixed time, as it was set).
    static DateTime Now();
    /// The current time at offset 0.
    static DateTime UtcNow();
    /// Pins the clock: Now returns value and UtcNow the same moment at offset 0, until UseSystem.
    static void SetFixed(DateTime value);
    /// Moves the fixed time on by seconds; on the system clock, shifts it by as much until UseSystem.
    static void Advance(double seconds);
    /// Follows the system clock again, with no shift.
    static void UseSystem();
    /// Whether the clock is pinned by SetFixed.
    static bool isFixed();
};

}  // namespace kvl

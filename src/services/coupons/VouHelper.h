#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/DateTime.h"

namespace kvl {

// Converters between the coupon service's reply fields and the game's values.
class VouHelper {
public:
    VouHelper() = delete;

    /// "yyyy-MM-dd HH:mm:ss" of universal time as local time; the minimum date for empty or malformed text.
    static DateTime ConvertServerToLocalDate(std::string_view text);
    /// True only for "1" and "true".
    static bool ConvertServerToBool(std::string_view text);
    /// The 32-bit value of the text; 0 for empty, malformed or out-of-range text.
    static int ConvertServerToInt(std::string_view text);
    /// The 64-bit value of the text; 0 for empty, malformed or out-of-range text.
    static std::int64_t ConvertServerToLong(std::string_view text);
    /// The text with "#", "|" and every character other than letters, digits, space and "_" made "*".
    static std::string GetSafeValue(std::string_view text);
    /// The parts between separators, empty parts kept.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
};

}  // namespace kvl

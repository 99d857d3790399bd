/*
 * Converts the service's text values into numbers, dates, flags and lists, and masks text down to
 * a small character set. Bad input does not throw: numbers fall back to 0, dates to an empty
 * DateTime and flags to false. A caller for whom 0 is a meaningful value therefore cannot tell it
 * from unreadable text.
 */
#include "services/coupons/VouHelper.h"

#include <charconv>
#include <stdexcept>

#include "engine/runtime/Clock.h"
#include "services/coupons/VouConsts.h"

namespace kvl {

namespace {

// Accepts a number only when it fills the whole trimmed text: " +12 " gives 12, while "12a", an
// empty text or a value too large for T gives 0.
template <typename T>
T ParseInteger(std::string_view text) {
    // Leading white space and a leading "+" are accepted, as the service's number parser does.
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    std::size_t end = text.size();
    while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    std::string_view digits = text.substr(start, end - start);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    T value = 0;
    auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The test on last rejects trailing characters, since from_chars succeeds as soon as it has
    // read some leading digits.
    if (digits.empty() || error != std::errc() || last != digits.data() + digits.size()) return 0;
    return value;
}

// Does no bounds check: at + length must lie within text, which the caller ensures by testing for
// 19 characters first. On false, value may hold a partial number.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t length, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + length; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

DateTime VouHelper::ConvertServerToLocalDate(std::string_view text) {
    // Exactly "yyyy-MM-dd HH:mm:ss".
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return DateTime{};
    int year, month, day, hour, minute, second;
    if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
        !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second))
        return DateTime{};
    // Only the time of day is checked here; a date that FromParts rejects with out_of_range ends
    // in the catch below with the same empty DateTime.
    if (hour > 23 || minute > 59 || second > 59) return DateTime{};
    try {
        DateTime utc = DateTime::FromParts(year, month, day, hour, minute, second, 0, 0);
        // The text is taken as UTC and shifted by the clock's present offset.
        return utc.ToOffset(Clock::Now().offsetMinutes);
    } catch (const std::out_of_range&) {
        return DateTime{};
    }
}

bool VouHelper::ConvertServerToBool(std::string_view text) { return text == "1" || text == "true"; }

int VouHelper::ConvertServerToInt(std::string_view text) { return ParseInteger<int>(text); }

std::int64_t VouHelper::ConvertServerToLong(std::string_view text) { return ParseInteger<std::int64_t>(text); }

// Keeps ASCII letters, digits, spaces and underscores, and masks the rest: "Ab é-1" becomes "Ab
// **1".
std::string VouHelper::GetSafeValue(std::string_view text) {
    if (text.empty()) return {};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_';
        if (kept) {
            out += static_cast<char>(c);
            continue;
        }
        // One "*" for each character, however many bytes it takes.
        if (c >= 0x80 && (c & 0xC0) == 0x80) continue;
        out += VouConsts::SAFE_CHARACTER;
    }
    return out;
}

// Keeps empty parts, so positions stay fixed: "a##b" gives "a", "" and "b", and an empty text
// gives one empty part. The separator must not be empty, because start would then stop advancing
// and the loop would not end.
std::vector<std::string> VouHelper::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

}  // namespace kvl

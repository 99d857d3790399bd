#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>

#include "core/saves/JsonCodec.h"

namespace kvl {

// Options that are numbers accept exactly one decimal whole number in the option's range and refuse anything
// else with a message a person can read: no sign wrapping (-1 is not 2^64 - 1), no silent clamping, no
// fractions or exponents, and the range in the message is the option's own.
template <typename T>
CLI::Validator WholeNumber(T lowest, T highest) {
    // The command line puts the option's name in front ("--frames: must be ...").
    std::string message = "must be a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
    return CLI::Validator(
        [lowest, highest, message](std::string& text) -> std::string {
            T value{};
            const char* end = text.data() + text.size();
            auto [stop, error] = std::from_chars(text.data(), end, value);
            if (text.empty() || error != std::errc() || stop != end || value < lowest || value > highest)
                return message + ", not '" + json::ShortText(text) + "'";
            return {};
        },
        "");
}

/// A whole number from 1 to a bound that depends on another argument (a type's variants, a spell's levels), which
/// the command checks once it knows the type: the message names the bound in words, never a number it does not keep.
inline CLI::Validator WholeNumberUpTo(const std::string& bound) {
    return CLI::Validator(
        [bound](std::string& text) -> std::string {
            int value{};
            const char* end = text.data() + text.size();
            auto [stop, error] = std::from_chars(text.data(), end, value);
            if (text.empty() || error != std::errc() || stop != end || value < 1)
                return "must be a whole number from 1 to " + bound + ", not '" + json::ShortText(text) + "'";
            return {};
        },
        "");
}

/// A seed: any whole number from 0 to 2^64 - 1.
inline CLI::Validator SeedNumber() { return WholeNumber<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()); }

/// Text given on the command line as it may be echoed in a message: control characters escaped.
inline std::string Echo(const std::string& text) { return json::ShortText(text, 200); }

}  // namespace kvl

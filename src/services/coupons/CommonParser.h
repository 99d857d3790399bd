#pragma once

#include <string>
#include <string_view>

#include "services/coupons/BaseResult.h"

namespace kvl {

// The checks every coupon-service reply goes through before its page's own reading.
class CommonParser {
public:
    CommonParser() = delete;

    /// Marks an empty reply or one longer than maxResponseSize characters as an error; returns the contents.
    static std::string ParseHttpResult(std::string_view contents, BaseResult& result, int maxResponseSize);
    /// Recognises the server's common error replies ("996" to "999", "XXX" messages) and marks result.
    static void ParseResult(std::string_view content, BaseResult& result);
    /// Number of characters of UTF-8 text (the service's limits count characters, not bytes).
    static std::size_t CharacterCount(std::string_view text);
};

}  // namespace kvl

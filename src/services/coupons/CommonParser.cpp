/*
 * Screens a reply before its page reads it, marking problems on the caller's BaseResult instead of
 * throwing. ParseHttpResult judges the size and ParseResult the content, so a caller runs them in
 * that order and stops once HasError is set.
 */
#include "services/coupons/CommonParser.h"

#include <vector>

#include "core/texts/ZRes.h"
#include "services/coupons/VouConsts.h"
#include "services/coupons/VouHelper.h"

namespace kvl {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9, so only C3
// counts and the result is 1.
std::size_t CommonParser::CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// The contents come back even when an error was marked, so the caller must test HasError before
// using them. A reply of exactly maxResponseSize characters passes.
std::string CommonParser::ParseHttpResult(std::string_view contents, BaseResult& result, int maxResponseSize) {
    if (contents.empty()) {
        result.HasError = true;
        result.ErrorMessage = ZRes::GetString("onlineconnectionerror") + "\n(ERRER01)";
    } else if (CharacterCount(contents) > static_cast<std::size_t>(maxResponseSize)) {
        result.HasError = true;
        result.ErrorMessage = ZRes::GetString("onlineconnectionerror") + "\n(ERREX01)";
    }
    return std::string(contents);
}

// Leaves result untouched when nothing matches, which is how a page's own reply gets through.
void CommonParser::ParseResult(std::string_view content, BaseResult& result) {
    if (content == VouConsts::ERROR_DB_CONNECTION || content == VouConsts::ERROR_DB_QUERY ||
        content == VouConsts::ERROR_GENERIC) {
        result.HasError = true;
        result.ErrorCode = std::string(content);
        result.ErrorMessage = ZRes::GetString("onlineconnectionerror") + "(" + std::string(content) + ")";
    } else if (content == VouConsts::ERROR_PARAMS_INCORRECT) {
        result.HasError = true;
        result.ErrorCode = std::string(content);
        result.ErrorMessage = ZRes::GetString("onlineconnectionerror") + "(ERRPM01)";
    } else if (content.starts_with(VouConsts::STD_RESULT_CUSTOM_MESSAGE)) {
        result.HasError = true;
        std::vector<std::string> parts = VouHelper::Split(content, VouConsts::STD_SEPARATOR);
        // "XXX#" carries an empty message, which would leave the player looking at a blank result.
        result.ErrorMessage =
            parts.size() >= 2 && !parts[1].empty() ? parts[1] : ZRes::GetString("onlineconnectionerror") + "(!777!)";
    }
}

}  // namespace kvl

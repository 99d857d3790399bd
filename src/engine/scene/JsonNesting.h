#pragma once

#include <limits>
#include <string_view>

namespace kvl {

/// How deep lists and objects nest in JSON text (brackets inside strings do not count), found by one scan and
/// before anything is parsed: the parsed value of text nested far too deep overflows the stack of the
/// recursive copies and dumps made of it. The scan stops once the depth passes stopAbove.
inline int JsonNestingDepth(std::string_view text, int stopAbove = std::numeric_limits<int>::max()) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest && (deepest = depth) > stopAbove) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace kvl

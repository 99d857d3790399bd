/*
 * Formats a rectangle's four values to two decimals, for strings and streams alike.
 */
#include "engine/math/Rect.h"

#include <cstdio>
#include <ostream>

namespace kvl {

std::string Rect::ToString() const {
    char buffer[128];
    // snprintf stops at 127 characters plus the terminator, so very large values shorten the text.
    std::snprintf(buffer, sizeof buffer, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(width), static_cast<double>(height));
    return buffer;
}

std::ostream& operator<<(std::ostream& stream, const Rect& value) { return stream << value.ToString(); }

}  // namespace kvl

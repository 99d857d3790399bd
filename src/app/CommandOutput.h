#pragma once

#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

namespace kvl {

/// One "  label   value" line of a command's listing, the label padded to width.
inline void PrintField(std::ostream& out, const char* label, const auto& value, int width = 24) {
    out << "  " << std::left << std::setw(width) << label << value << "\n";
}

/// A number in its shortest stream form (1.3, not 1.300000).
inline std::string NumberText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace kvl

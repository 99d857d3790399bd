/*
 * Builds the text form of an integer vector with std::to_string; the stream operator prints that
 * same string.
 */
#include "engine/math/Vector3Int.h"

#include <ostream>

namespace kvl {

std::string Vector3Int::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

std::ostream& operator<<(std::ostream& stream, const Vector3Int& value) { return stream << value.ToString(); }

}  // namespace kvl

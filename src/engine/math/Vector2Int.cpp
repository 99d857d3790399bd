/*
 * Writes both integers in full as decimal text, shared by ToString and the stream operator.
 */
#include "engine/math/Vector2Int.h"

#include <ostream>

namespace kvl {

std::string Vector2Int::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::ostream& operator<<(std::ostream& stream, const Vector2Int& value) { return stream << value.ToString(); }

}  // namespace kvl

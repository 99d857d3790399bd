/*
 * Joins the text of a ray's two vectors into one labelled string, which the stream operator
 * reuses.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace kvl {

std::string Ray::ToString() const { return "Origin: " + origin.ToString() + ", Dir: " + direction.ToString(); }

std::ostream& operator<<(std::ostream& stream, const Ray& value) { return stream << value.ToString(); }

}  // namespace kvl

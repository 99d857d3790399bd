#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace kvl {

/// A colour from a description: [r, g, b], [r, g, b, a], {"r", "g", "b", "a"} or "#RRGGBB(AA)"; throws on
/// bad input.
Color ReadColor(const nlohmann::json& node);
/// A vector from a description: [x, y, z] or {"x", "y", "z"}; throws on bad input.
Vector3 ReadVector3(const nlohmann::json& node);

}  // namespace kvl

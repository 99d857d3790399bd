#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Vector3.h"

namespace kvl::physics_json {

/// Reads [x, y, z] under a key into a vector (unchanged when the key is absent); throws on a bad value.
inline bool Read(const nlohmann::json& node, const char* key, Vector3& out) {
    if (!node.contains(key)) return false;
    const nlohmann::json& v = node.at(key);
    if (!v.is_array() || v.size() != 3)
        throw std::invalid_argument(std::string("'") + key + "' must be an array of three numbers");
    out = Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    return true;
}

/// Reads a number or flag under a key (unchanged when absent).
template <typename T>
inline bool Read(const nlohmann::json& node, const char* key, T& out) {
    if (!node.contains(key)) return false;
    out = node.at(key).get<T>();
    return true;
}

}  // namespace kvl::physics_json

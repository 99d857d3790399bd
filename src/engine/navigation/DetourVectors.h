#pragma once

#include "engine/math/Vector3.h"

// Between our vectors and Detour's float triples; for the navigation's .cpp files only.
namespace kvl::detour_vectors {

inline void ToFloats(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

inline Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace kvl::detour_vectors

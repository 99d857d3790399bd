#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"

namespace kvl {

// Triangles in an object's space: physics builds mesh colliders from them and measures bodies by their
// bounds. Described as {"kind": "Mesh", "primitive": "Cube"} or with "vertices" [[x,y,z]…] and "triangles"
// [i0, i1, i2, …].
class Mesh : public Asset {
public:
    static constexpr const char* Kind = "Mesh";

    /// Corner positions.
    std::vector<Vector3> vertices;
    /// Three vertex indices per triangle.
    std::vector<int> triangles;

    /// The box around every vertex (zero size at the origin when there is none).
    Bounds bounds() const;
    /// A unit primitive by name ("Cube", "Sphere", "Capsule", "Plane", "Quad"), centred on the origin as the
    /// reference engine builds them; null for an unknown name.
    static std::shared_ptr<Mesh> CreatePrimitive(const std::string& name);
};

}  // namespace kvl

#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"

namespace kvl {

// Triangles in an object's space: physics builds mesh colliders from them and measures bodies by their
// bounds. Described as {"kind": "Mesh", "primitive": "Cube"} or with "vertices" [[x,y,z]…] and "triangles"
// [i0, i1, i2, …], optionally "normals" [[x,y,z]…], "colors" [[r,g,b,a]…] and "uv", "uv2", "uv3", "uv4"
// [[u,v]…], each one entry per vertex.
class Mesh : public Asset {
public:
    static constexpr const char* Kind = "Mesh";

    /// Up to four bones that move one vertex, by their index in the renderer's bone list, with their shares.
    struct BoneWeight {
        std::array<int, 4> boneIndex{};
        std::array<float, 4> weight{};
    };
    /// A run of the triangle list drawn with the renderer's material of the same slot.
    struct SubMesh {
        int indexStart = 0;  // first index into triangles
        int indexCount = 0;  // a multiple of three
    };

    /// Corner positions.
    std::vector<Vector3> vertices;
    /// Three vertex indices per triangle.
    std::vector<int> triangles;
    /// The submeshes in material order; none means the whole triangle list is one.
    std::vector<SubMesh> subMeshes;
    /// One per vertex for a skinned mesh; none for a rigid one.
    std::vector<BoneWeight> boneWeights;
    /// Per bone of the renderer's list: from the mesh's space into the bone's space at the bind pose.
    std::vector<Matrix4x4> bindposes;
    /// One unit normal per vertex, or none.
    std::vector<Vector3> normals;
    /// One colour per vertex, or none.
    std::vector<Color> colors;
    /// Texture coordinates of sets 1 to 4, each one per vertex or none.
    std::vector<Vector2> uv, uv2, uv3, uv4;

    /// The box around every vertex (zero size at the origin when there is none).
    Bounds bounds() const;
    /// How many submeshes it has (at least one).
    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    /// The triangle indices of one submesh; empty for a submesh it does not have.
    std::vector<int> GetTriangles(int subMesh) const;
    /// Replaces the triangle indices of one submesh (the others keep theirs); false, changing nothing, for a
    /// submesh it does not have, a count that is not a multiple of three or an index past the vertices.
    bool SetTriangles(const std::vector<int>& indices, int subMesh);
    /// Kept for callers that recalculate after an edit: the bounds follow the vertices on every read.
    void RecalculateBounds() {}
    /// Sets each vertex normal to the normalised sum of its triangles' area-weighted face normals.
    void RecalculateNormals();
    /// A unit primitive by name ("Cube", "Sphere", "Capsule", "Plane", "Quad"), centred on the origin as the
    /// reference engine builds them; null for an unknown name.
    static std::shared_ptr<Mesh> CreatePrimitive(const std::string& name);
};

}  // namespace kvl

/*
 * Holds the geometry operations of Mesh and builds meshes from JSON or from primitive names.
 * ParseMesh either hands a name to CreatePrimitive or reads the arrays and checks them before
 * returning the mesh. CreatePrimitive assembles its shapes with AddQuad and AddRoundBody, which
 * append to whatever the mesh already holds. Submeshes are runs over the one shared triangle list,
 * so GetTriangles cuts a run out and SetTriangles rebuilds list and runs together.
 */
#include "engine/scene/Mesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/math/Mathf.h"
#include "engine/scene/AssetKinds.h"

namespace kvl {

Bounds Mesh::bounds() const {
    if (vertices.empty()) return Bounds();
    // Begins as a zero-size box at the first vertex. A box begun at the origin would take in the
    // origin even for a mesh that lies far from it.
    Bounds b(vertices.front(), Vector3::zero);
    for (const Vector3& v : vertices) b.Encapsulate(v);
    return b;
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    // Without runs the whole list counts as submesh 0, in step with subMeshCount() returning 1.
    if (subMeshes.empty()) return subMesh == 0 ? triangles : std::vector<int>();
    if (subMesh < 0 || subMesh >= static_cast<int>(subMeshes.size())) return {};
    const SubMesh& run = subMeshes[static_cast<std::size_t>(subMesh)];
    const auto size = static_cast<int>(triangles.size());
    // Clamping keeps the iterators inside the list when a run reaches past it: with 12 indices, a
    // run at 9 of length 6 yields the last three. A negative length yields nothing, since the end
    // can't fall below the start.
    const int start = std::clamp(run.indexStart, 0, size);
    const int end = std::clamp(run.indexStart + run.indexCount, start, size);
    return std::vector<int>(triangles.begin() + start, triangles.begin() + end);
}

bool Mesh::SetTriangles(const std::vector<int>& indices, int subMesh) {
    // The checks on the slot, the count and the indices come before the first write, which is what
    // leaves the mesh untouched when false is returned.
    if (subMesh < 0 || subMesh >= subMeshCount() || indices.size() % 3 != 0) return false;
    const auto vertexCount = static_cast<int>(vertices.size());
    for (int i : indices)
        if (i < 0 || i >= vertexCount) return false;
    if (subMeshes.empty()) {
        triangles = indices;
        return true;
    }
    // A new part of another length shifts the runs behind it, so list and runs are built anew. Two
    // runs of 6 with slot 0 replaced by 3 indices become {0, 3} and {3, 6}. Indices that no run
    // covers are dropped. The members are swapped after the loop because GetTriangles still reads
    // the old ones inside it.
    std::vector<int> rebuilt;
    std::vector<SubMesh> runs;
    for (int s = 0; s < subMeshCount(); ++s) {
        const std::vector<int> part = s == subMesh ? indices : GetTriangles(s);
        runs.push_back({static_cast<int>(rebuilt.size()), static_cast<int>(part.size())});
        rebuilt.insert(rebuilt.end(), part.begin(), part.end());
    }
    triangles = std::move(rebuilt);
    subMeshes = std::move(runs);
    return true;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices.size(), Vector3::zero);
    const auto count = static_cast<int>(vertices.size());
    // Written as t + 2 < size because size - 2 would wrap around on an empty list. One or two
    // leftover indices at the end are ignored.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // The lists are public and can be edited freely, so a triangle with an index out of range
        // is skipped rather than read outside the vertices.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        // The cross product's length is twice the triangle's area: larger faces weigh more.
        const Vector3 face =
            Vector3::Cross(vertices[static_cast<std::size_t>(b)] - vertices[static_cast<std::size_t>(a)],
                           vertices[static_cast<std::size_t>(c)] - vertices[static_cast<std::size_t>(a)]);
        for (int i : {a, b, c}) sums[static_cast<std::size_t>(i)] = sums[static_cast<std::size_t>(i)] + face;
    }
    for (Vector3& n : sums) n = n.normalized();
    normals = std::move(sums);
}

namespace {

void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // Indices count from the vertices already present, so quads can be added one after another.
    // The corners run around the edge and both triangles share the diagonal a to c. Quads share no
    // vertices: a cube has 24 rather than 8, which keeps recalculated normals flat on each face.
    int base = static_cast<int>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c, d});
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A sphere-like body of rings: latitude rings around y, the two halves moved apart by `stretch`.
void AddRoundBody(Mesh& m, float radius, float stretch) {
    // Gives 9 rows of 12 vertices, 108 in all, and 8 bands of 24 triangles, 192 in all.
    const int rings = 8, segments = 12;
    int base = static_cast<int>(m.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        float phi = Mathf::PI * static_cast<float>(r) / rings;
        // Rows 0 to 4 move up and rows 5 to 8 move down, so the band between rows 4 and 5 becomes
        // the straight side. With radius 0.5 and stretch 0.5 the poles lie at y = 1 and y = -1;
        // with stretch 0 the body is a plain sphere.
        float y = std::cos(phi) * radius + (r <= rings / 2 ? stretch : -stretch);
        float ringRadius = std::sin(phi) * radius;
        for (int s = 0; s < segments; ++s) {
            float theta = 2 * Mathf::PI * static_cast<float>(s) / segments;
            m.vertices.emplace_back(std::cos(theta) * ringRadius, y, std::sin(theta) * ringRadius);
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // The modulo joins the last segment to the first without a duplicate column of
            // vertices: after s = 11 comes 0. In the bands at the poles one triangle of each pair
            // has practically no area, as the end rows shrink to a point.
            int a = base + r * segments + s, b = base + r * segments + (s + 1) % segments;
            int c = a + segments, d = b + segments;
            m.triangles.insert(m.triangles.end(), {a, c, b, b, c, d});
        }
    }
}

std::shared_ptr<Mesh> ParseMesh(const nlohmann::json& node) {
    // A primitive wins: "vertices" and the other keys beside it are not read.
    if (node.contains("primitive")) {
        auto mesh = Mesh::CreatePrimitive(node.at("primitive").get<std::string>());
        if (!mesh)
            throw std::invalid_argument("unknown mesh primitive '" + node.at("primitive").get<std::string>() + "'");
        return mesh;
    }
    auto mesh = std::make_shared<Mesh>();
    for (const auto& v : node.at("vertices"))
        mesh->vertices.emplace_back(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
    for (const auto& i : node.at("triangles")) mesh->triangles.push_back(i.get<int>());
    const std::size_t vertexCount = mesh->vertices.size();
    // The length is checked before the entries are read. The lambda returns the array by value,
    // and the range loops keep that temporary alive while they run over it.
    auto perVertex = [&](const char* key) {
        if (node.at(key).size() != vertexCount)
            throw std::invalid_argument(std::string("a mesh needs one entry of ") + key + " per vertex");
        return node.at(key);
    };
    if (node.contains("normals"))
        for (const auto& n : perVertex("normals"))
            mesh->normals.emplace_back(n.at(0).get<float>(), n.at(1).get<float>(), n.at(2).get<float>());
    if (node.contains("colors"))
        for (const auto& c : perVertex("colors"))
            mesh->colors.emplace_back(c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(),
                                      c.size() > 3 ? c.at(3).get<float>() : 1.0f);
    const std::pair<const char*, std::vector<Vector2>*> uvSets[] = {
        {"uv", &mesh->uv}, {"uv2", &mesh->uv2}, {"uv3", &mesh->uv3}, {"uv4", &mesh->uv4}};
    for (const auto& [key, set] : uvSets)
        if (node.contains(key))
            for (const auto& t : perVertex(key)) set->emplace_back(t.at(0).get<float>(), t.at(1).get<float>());
    // Checked last, once the vertex count is final. With 4 vertices the valid indices are 0 to 3,
    // and 4 or -1 refuses the whole mesh.
    if (mesh->triangles.size() % 3 != 0) throw std::invalid_argument("a mesh needs three indices per triangle");
    for (int i : mesh->triangles)
        if (i < 0 || i >= static_cast<int>(mesh->vertices.size()))
            throw std::invalid_argument("a mesh triangle names a vertex it does not have");
    return mesh;
}

}  // namespace

// Fills positions and triangles only; normals stay empty until RecalculateNormals is called.
// ParseMesh turns the null for an unknown name into an error.
std::shared_ptr<Mesh> Mesh::CreatePrimitive(const std::string& name) {
    auto m = std::make_shared<Mesh>();
    if (name == "Cube") {
        float h = 0.5f;
        AddQuad(*m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});
        AddQuad(*m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});
        AddQuad(*m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});
        AddQuad(*m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});
        AddQuad(*m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});
        AddQuad(*m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});
    } else if (name == "Plane") {
        // Spans 10 by 10 units in the xz plane, while the quad below measures 1 by 1 in the xy
        // plane.
        AddQuad(*m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
    } else if (name == "Quad") {
        AddQuad(*m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    } else if (name == "Sphere") {
        AddRoundBody(*m, 0.5f, 0);
    } else if (name == "Capsule") {
        AddRoundBody(*m, 0.5f, 0.5f);
    } else {
        return nullptr;
    }
    return m;
}

KVL2_ASSET_KIND(Mesh, ParseMesh)

}  // namespace kvl

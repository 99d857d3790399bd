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
    Bounds b(vertices.front(), Vector3::zero);
    for (const Vector3& v : vertices) b.Encapsulate(v);
    return b;
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    if (subMeshes.empty()) return subMesh == 0 ? triangles : std::vector<int>();
    if (subMesh < 0 || subMesh >= static_cast<int>(subMeshes.size())) return {};
    const SubMesh& run = subMeshes[static_cast<std::size_t>(subMesh)];
    const auto size = static_cast<int>(triangles.size());
    const int start = std::clamp(run.indexStart, 0, size);
    const int end = std::clamp(run.indexStart + run.indexCount, start, size);
    return std::vector<int>(triangles.begin() + start, triangles.begin() + end);
}

namespace {

void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    int base = static_cast<int>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c, d});
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A sphere-like body of rings: latitude rings around y, the two halves moved apart by `stretch`.
void AddRoundBody(Mesh& m, float radius, float stretch) {
    const int rings = 8, segments = 12;
    int base = static_cast<int>(m.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        float phi = Mathf::PI * static_cast<float>(r) / rings;
        float y = std::cos(phi) * radius + (r <= rings / 2 ? stretch : -stretch);
        float ringRadius = std::sin(phi) * radius;
        for (int s = 0; s < segments; ++s) {
            float theta = 2 * Mathf::PI * static_cast<float>(s) / segments;
            m.vertices.emplace_back(std::cos(theta) * ringRadius, y, std::sin(theta) * ringRadius);
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            int a = base + r * segments + s, b = base + r * segments + (s + 1) % segments;
            int c = a + segments, d = b + segments;
            m.triangles.insert(m.triangles.end(), {a, c, b, b, c, d});
        }
    }
}

std::shared_ptr<Mesh> ParseMesh(const nlohmann::json& node) {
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
    if (mesh->triangles.size() % 3 != 0) throw std::invalid_argument("a mesh needs three indices per triangle");
    for (int i : mesh->triangles)
        if (i < 0 || i >= static_cast<int>(mesh->vertices.size()))
            throw std::invalid_argument("a mesh triangle names a vertex it does not have");
    return mesh;
}

}  // namespace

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

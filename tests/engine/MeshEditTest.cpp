#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineTestSupport.h"
#include "engine/object/GameObject.h"
#include "engine/render/renderers/Terrain.h"
#include "engine/scene/AssetKinds.h"
#include "engine/scene/Mesh.h"

namespace kvl::testing {
namespace {

// Two triangles sharing an edge, in two submeshes.
Mesh TwoParts() {
    Mesh m;
    m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    m.triangles = {0, 1, 2, 0, 2, 3};
    m.subMeshes = {{0, 3}, {3, 3}};
    return m;
}

// Guards the submesh edit: one run replaced, the other kept, and bad input refused without a change.
TEST(MeshEditTest, SetTrianglesReplacesOneSubmesh) {
    Mesh m = TwoParts();
    EXPECT_TRUE(m.SetTriangles({3, 2, 1, 1, 0, 3}, 1));
    EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m.GetTriangles(1), (std::vector<int>{3, 2, 1, 1, 0, 3}));
    const std::vector<int> before = m.triangles;
    EXPECT_FALSE(m.SetTriangles({0, 1}, 0));
    EXPECT_FALSE(m.SetTriangles({0, 1, 9}, 0));
    EXPECT_FALSE(m.SetTriangles({0, 1, 2}, 2));
    EXPECT_EQ(m.triangles, before);

    Mesh single;
    single.vertices = m.vertices;
    EXPECT_TRUE(single.SetTriangles({0, 1, 2}, 0));
    EXPECT_EQ(single.subMeshCount(), 1);
    EXPECT_EQ(single.GetTriangles(0), (std::vector<int>{0, 1, 2}));
}

// Guards the normals: one unit normal per vertex, facing the side the triangles wind towards.
TEST(MeshEditTest, RecalculateNormalsGivesUnitFaceNormals) {
    Mesh m = TwoParts();
    m.RecalculateNormals();
    ASSERT_EQ(m.normals.size(), 4u);
    for (const Vector3& n : m.normals) {
        EXPECT_NEAR(n.x, 0, 1e-6);
        EXPECT_NEAR(n.y, 0, 1e-6);
        EXPECT_NEAR(n.z, -1, 1e-6);
    }
    m.vertices.push_back({5, 5, 5});  // used by no triangle
    m.RecalculateNormals();
    EXPECT_EQ(m.normals.back(), Vector3::zero);
    m.RecalculateBounds();
    EXPECT_EQ(m.bounds().max(), Vector3(5, 5, 5));
}

// Guards the described form: per-vertex normals, colours and coordinate sets read, a short list refused.
TEST(MeshEditTest, DescriptionCarriesVertexAttributes) {
    const auto* parse = AssetKinds::ParserOf("Mesh");
    ASSERT_NE(parse, nullptr);
    const auto node = nlohmann::json::parse(R"({"kind": "Mesh", "vertices": [[0,0,0],[0,1,0],[1,0,0]],
        "triangles": [0,1,2], "normals": [[0,0,-1],[0,0,-1],[0,0,-1]], "colors": [[1,0,0,1],[0,1,0],[0,0,1,0.5]],
        "uv": [[0,0],[0,1],[1,0]], "uv3": [[0.5,0.5],[0.5,0.5],[0.5,0.5]]})");
    const auto mesh = std::dynamic_pointer_cast<Mesh>((*parse)(node));
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->normals.size(), 3u);
    EXPECT_EQ(mesh->colors[1], Color(0, 1, 0, 1));
    EXPECT_EQ(mesh->colors[2].a, 0.5f);
    EXPECT_EQ(mesh->uv[1], Vector2(0, 1));
    EXPECT_TRUE(mesh->uv2.empty());
    EXPECT_EQ(mesh->uv3.size(), 3u);
    auto shortList = node;
    shortList["uv"] = nlohmann::json::parse("[[0,0]]");
    EXPECT_THROW((*parse)(shortList), std::invalid_argument);
}

// Guards the terrain list and the detail layers: only enabled terrains on active objects are listed, and a
// layer keeps what is written inside its map.
TEST_F(EngineTest, TerrainsListedAndDetailLayersKept) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    auto& ta = a.AddComponent<Terrain>();
    b.AddComponent<Terrain>();
    EXPECT_EQ(Terrain::activeTerrains().size(), 2u);
    b.SetActive(false);
    ASSERT_EQ(Terrain::activeTerrains().size(), 1u);
    EXPECT_EQ(Terrain::activeTerrains()[0], &ta);

    TerrainData& data = *ta.terrainData;
    data.detailPrototypes.resize(2);
    data.SetDetailResolution(4, 16);
    data.SetDetailLayer(2, 3, 1, {{7, 8, 9}});
    EXPECT_EQ(data.GetDetailLayer(0, 3, 4, 1, 1), (std::vector<std::vector<int>>{{0, 0, 7, 8}}));
    EXPECT_EQ(data.GetDetailLayer(0, 0, 4, 4, 0)[3][2], 0);
    data.SetDetailLayer(0, 0, 5, {{1}});  // a layer it does not have
    EXPECT_EQ(data.detailLayerCount(), 2);
}

}  // namespace
}  // namespace kvl::testing

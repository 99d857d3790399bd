#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/materials/Material.h"
#include "engine/render/renderers/SkinnedMeshCombiner.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Mesh.h"

namespace kvl::testing {
namespace {

// Where a renderer puts one vertex of its mesh in the world: bent by its bones, or carried by its own object
// when the mesh has no weights.
Vector3 Drawn(const SkinnedMeshRenderer& renderer, int vertex) {
    const Mesh& mesh = *renderer.sharedMesh;
    const Vector3 v = mesh.vertices[static_cast<std::size_t>(vertex)];
    if (mesh.boneWeights.empty()) return renderer.transform().localToWorldMatrix().MultiplyPoint3x4(v);
    const Mesh::BoneWeight& weight = mesh.boneWeights[static_cast<std::size_t>(vertex)];
    Vector3 sum = Vector3::zero;
    for (std::size_t slot = 0; slot < 4; ++slot) {
        if (weight.weight[slot] == 0) continue;
        const auto bone = static_cast<std::size_t>(weight.boneIndex[slot]);
        sum = sum + (renderer.bones[bone]->localToWorldMatrix() * mesh.bindposes[bone]).MultiplyPoint3x4(v) *
                        weight.weight[slot];
    }
    return sum;
}

// A character model: a small skeleton and the parts the tests switch, each part a skinned renderer.
class SkinnedMeshCombinerTest : public EngineTest {
protected:
    SkinnedMeshCombinerTest() {
        model.transform().set_position({3, 0, 1});
        hips = &model.AddChild("Root").AddChild("Hips").transform();
        hips->set_localPosition({0, 1, 0});
        spine = &hips->gameObject().AddChild("Spine").transform();
        spine->set_localPosition({0, 0.3f, 0});
    }

    // A part bent by the given bones (bound where they stand now, unless a bind pose is given), one quad per
    // material, each vertex shared by the first two bones; no bones makes a rigid part.
    SkinnedMeshRenderer& Part(const std::string& name, std::vector<Transform*> partBones,
                              std::vector<std::shared_ptr<const Material>> materials,
                              std::vector<Matrix4x4> bindposes = {}) {
        GameObject& object = model.AddChild(name);
        object.transform().set_localPosition({0.1f * static_cast<float>(model.transform().childCount()), 0.5f, 0});
        auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
        auto mesh = std::make_shared<Mesh>();
        for (std::size_t m = 0; m < materials.size(); ++m) {
            const int base = static_cast<int>(mesh->vertices.size());
            const float z = static_cast<float>(m);
            mesh->vertices.insert(mesh->vertices.end(), {{0, 0, z}, {0, 1, z}, {1, 1, z}, {1, 0, z}});
            mesh->subMeshes.push_back({static_cast<int>(mesh->triangles.size()), 6});
            mesh->triangles.insert(mesh->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        for (std::size_t b = 0; b < partBones.size(); ++b) {
            renderer.bones.emplace_back(partBones[b]);
            mesh->bindposes.push_back(b < bindposes.size() ? bindposes[b]
                                                           : partBones[b]->worldToLocalMatrix() *
                                                                 object.transform().localToWorldMatrix());
        }
        if (!partBones.empty()) {
            for (std::size_t v = 0; v < mesh->vertices.size(); ++v) {
                Mesh::BoneWeight weight;
                weight.boneIndex = {0, partBones.size() > 1 ? 1 : 0, 0, 0};
                weight.weight =
                    partBones.size() > 1 ? std::array<float, 4>{0.75f, 0.25f, 0, 0} : std::array<float, 4>{1, 0, 0, 0};
                mesh->boneWeights.push_back(weight);
            }
            renderer.rootBone = partBones.front();
        }
        renderer.sharedMesh = mesh;
        renderer.set_sharedMaterials(std::move(materials));
        return renderer;
    }
    static std::shared_ptr<const Material> MaterialNamed(const std::string& name) {
        auto material = std::make_shared<Material>();
        material->set_name(name);
        return material;
    }
    int CombinedChildren() const {
        int n = 0;
        for (const auto& child : model.children()) n += child->name() == SkinnedMeshCombiner::CombinedObjectName;
        return n;
    }

    GameObject& model = GameObject::Create("Model");
    Transform* hips = nullptr;
    Transform* spine = nullptr;
};

// Guards the merge of a character's parts: every vertex the merged renderer draws lands where its own part
// drew it, also after the bones moved (shared bones listed once, a bone bound differently listed per bind
// pose, a rigid part carried by its own object); one submesh per material in the order first met; only
// the enabled parts on active objects go in and are switched off; the merged renderer is the model's first
// child.
TEST_F(SkinnedMeshCombinerTest, MergedRendererDrawsEveryPartWhereThePartDid) {
    const auto skin = MaterialNamed("Skin"), cloth = MaterialNamed("Cloth"), metal = MaterialNamed("Metal");
    SkinnedMeshRenderer& body = Part("Body", {hips, spine}, {skin, cloth});
    // The legs bind the spine as the body does, the hips otherwise.
    SkinnedMeshRenderer& legs =
        Part("Legs", {spine, hips}, {cloth},
             {body.sharedMesh->bindposes[1], Matrix4x4::TRS({0, -1, 0}, Quaternion::identity, Vector3::one)});
    SkinnedMeshRenderer& helmet = Part("Helmet", {}, {metal});
    SkinnedMeshRenderer& cape = Part("Cape", {spine}, {cloth});
    cape.gameObject().SetActive(false);
    SkinnedMeshRenderer& gloves = Part("Gloves", {hips}, {skin});
    gloves.set_enabled(false);

    SkinnedMeshRenderer* merged = SkinnedMeshCombiner::Combine(model);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(&model.transform().GetChild(0), &merged->transform());
    EXPECT_EQ(merged->gameObject().name(), SkinnedMeshCombiner::CombinedObjectName);
    EXPECT_EQ(merged->rootBone.get(), hips);
    EXPECT_TRUE(merged->enabled());
    for (const SkinnedMeshRenderer* source : {&body, &legs, &helmet}) EXPECT_FALSE(source->enabled());
    EXPECT_TRUE(cape.enabled());
    EXPECT_FALSE(gloves.enabled());

    const Mesh& mesh = *merged->sharedMesh;
    ASSERT_EQ(mesh.vertices.size(), 16u);
    ASSERT_EQ(mesh.boneWeights.size(), 16u);
    // Hips and spine as the body binds them, hips again as the legs bind it, the helmet's own object.
    ASSERT_EQ(merged->bones.size(), 4u);
    EXPECT_EQ(mesh.bindposes.size(), 4u);
    ASSERT_EQ(merged->sharedMaterials().size(), 3u);
    EXPECT_EQ(merged->sharedMaterials()[0], skin);
    EXPECT_EQ(merged->sharedMaterials()[1], cloth);
    EXPECT_EQ(merged->sharedMaterials()[2], metal);
    ASSERT_EQ(mesh.subMeshCount(), 3);
    EXPECT_EQ(mesh.GetTriangles(0).size(), 6u);
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int>{4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11}));
    EXPECT_EQ(mesh.GetTriangles(2), (std::vector<int>{12, 13, 14, 12, 14, 15}));

    spine->set_localRotation(Quaternion::Euler(0, 0, 40));
    hips->set_localPosition({0.2f, 0.9f, 0.1f});
    helmet.transform().set_localPosition({0, 1.8f, 0});
    int vertex = 0;
    for (const SkinnedMeshRenderer* source : {&body, &legs, &helmet})
        for (int v = 0; v < static_cast<int>(source->sharedMesh->vertices.size()); ++v, ++vertex) {
            const Vector3 expected = Drawn(*source, v), drawn = Drawn(*merged, vertex);
            EXPECT_LT(Vector3::Distance(expected, drawn), 1e-4f) << source->gameObject().name() << " vertex " << v;
        }
}

// Guards merging again after the parts were switched: the earlier merge is undone first, so the parts
// switched off since stay out, the ones switched on come in, and the model keeps one merged renderer.
TEST_F(SkinnedMeshCombinerTest, MergingAgainFollowsThePartsSwitchedSince) {
    const auto cloth = MaterialNamed("Cloth");
    SkinnedMeshRenderer& torso = Part("Torso", {spine}, {cloth});
    SkinnedMeshRenderer& helmet = Part("Helmet", {}, {cloth});
    SkinnedMeshRenderer& hood = Part("Hood", {}, {cloth});
    hood.gameObject().SetActive(false);
    ASSERT_NE(SkinnedMeshCombiner::Combine(model), nullptr);

    helmet.gameObject().SetActive(false);
    hood.gameObject().SetActive(true);
    SkinnedMeshRenderer* merged = SkinnedMeshCombiner::Combine(model);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(CombinedChildren(), 1);
    EXPECT_EQ(merged->sharedMesh->vertices.size(), 8u);
    EXPECT_EQ(merged->bones.size(), 2u);
    EXPECT_EQ(merged->bones[1].get(), &hood.transform());
    EXPECT_TRUE(helmet.enabled());
    EXPECT_FALSE(torso.enabled() || hood.enabled());

    EXPECT_TRUE(SkinnedMeshCombiner::Separate(model));
    EXPECT_EQ(CombinedChildren(), 0);
    EXPECT_TRUE(torso.enabled() && hood.enabled() && helmet.enabled());
    EXPECT_FALSE(SkinnedMeshCombiner::Separate(model));
}

// Guards bad meshes: a part whose weights name a bone it has not, or whose bind poses do not match its
// bones, stays drawn on its own with a warning while the others merge; a model with nothing to merge gets
// no merged renderer.
TEST_F(SkinnedMeshCombinerTest, InconsistentPartsStayApartAndNothingToMergeMakesNothing) {
    std::vector<std::string> warnings;
    auto token = Debug::LogMessageReceived().Subscribe([&](LogType type, const std::string& line) {
        if (type == LogType::Warning) warnings.push_back(line);
    });
    const auto cloth = MaterialNamed("Cloth");
    Part("Empty", {}, {});
    EXPECT_EQ(SkinnedMeshCombiner::Combine(model), nullptr);
    EXPECT_EQ(CombinedChildren(), 0);

    SkinnedMeshRenderer& good = Part("Good", {hips}, {cloth});
    SkinnedMeshRenderer& strayBone = Part("StrayBone", {hips, spine}, {cloth});
    auto stray = std::make_shared<Mesh>(*strayBone.sharedMesh);
    stray->boneWeights[2].boneIndex[1] = 5;
    strayBone.sharedMesh = stray;
    SkinnedMeshRenderer& missingPose = Part("MissingPose", {hips, spine}, {cloth});
    auto missing = std::make_shared<Mesh>(*missingPose.sharedMesh);
    missing->bindposes.pop_back();
    missingPose.sharedMesh = missing;

    SkinnedMeshRenderer* merged = SkinnedMeshCombiner::Combine(model);
    token.Unsubscribe();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->sharedMesh->vertices.size(), 4u);
    EXPECT_FALSE(good.enabled());
    EXPECT_TRUE(strayBone.enabled());
    EXPECT_TRUE(missingPose.enabled());
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("StrayBone"), std::string::npos);
    EXPECT_NE(warnings[1].find("MissingPose"), std::string::npos);
}

}  // namespace
}  // namespace kvl::testing

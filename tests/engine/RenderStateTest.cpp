#include "SceneTestSupport.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/render/materials/Light.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/materials/Texture2D.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/StaticBatchingUtility.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace kvl::testing {

KVL2_SCENE("RenderStateTest.Foggy", -1, [](Scene& scene) {
    RenderSettingsValues values;
    values.fog = true;
    values.fogStartDistance = 12;
    values.ambientMode = AmbientMode::Flat;
    RenderSettings::RegisterSceneSettings(scene.name(), values);
});
KVL2_SCENE("RenderStateTest.Overlay", -1, [](Scene&) {});

namespace {

using RenderStateTest = AssetsTest;

// Guards the renderer's own copy: the first read makes "<name> (Instance)", the second returns the same one,
// and changing it leaves the loaded material as it was for everyone else.
TEST_F(RenderStateTest, AMaterialReadTwiceIsOneInstanceAndTheSharedOneIsUntouched) {
    auto shared = Resources::Load<Material>("Render/Rock");
    ASSERT_NE(shared, nullptr);
    MeshRenderer& renderer = GameObject::Create("Rock").AddComponent<MeshRenderer>();
    renderer.set_sharedMaterial(shared);
    Material* first = renderer.material();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(renderer.material(), first);
    EXPECT_EQ(first->name(), "Rock (Instance)");
    first->SetFloat("_DissolvePower", 0.9f);
    first->set_color(Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(shared->GetFloat("_DissolvePower"), 0.2f);
    EXPECT_EQ(shared->color(), Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(renderer.sharedMaterial().get(), first);
    EXPECT_EQ(renderer.materials(), std::vector<Material*>{first});
}

// Guards the material description: shader by name, colour, numbers, named colours and textures by path.
TEST_F(RenderStateTest, MaterialsAndTexturesLoadFromTheirDescriptions) {
    auto rock = Resources::Load<Material>("Render/Rock");
    ASSERT_NE(rock, nullptr);
    ASSERT_NE(rock->shader(), nullptr);
    EXPECT_EQ(rock->shader()->name(), "Mobile/Diffuse");
    EXPECT_TRUE(rock->HasProperty("_TintColor"));
    EXPECT_FALSE(rock->HasProperty("_Blend"));
    EXPECT_NEAR(rock->GetColor("_TintColor").a, 0.5f, 0.01f);
    ASSERT_NE(rock->mainTexture(), nullptr);
    EXPECT_EQ(rock->mainTexture()->width(), 64);
    EXPECT_EQ(rock->mainTexture()->height(), 32);
    EXPECT_EQ(Resources::Load<Texture2D>("Render/Rock"), nullptr);  // a material is no texture
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Shader::Find("Mobile/NoSuchShader"), nullptr);
    EXPECT_EQ(Shader::Find("Mobile/Dissolve"), Shader::Find("Mobile/Dissolve"));
}

// Guards the lighting environment across loads: a single load brings the scene's own fog and ambient, an
// additive load keeps them, and a single load of a scene without values goes back to the defaults.
TEST_F(RenderStateTest, ASingleLoadResetsFogAndAmbientWhileAnAdditiveLoadKeepsThem) {
    SceneManager::LoadScene("RenderStateTest.Foggy");
    engine.RunFrames(1);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 12);
    RenderSettings::set_fogColor(Color(1, 0, 0, 1));
    SceneManager::LoadScene("RenderStateTest.Overlay", LoadSceneMode::Additive);
    engine.RunFrames(1);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Flat);
    SceneManager::LoadScene("RenderStateTest.Overlay");
    engine.RunFrames(1);
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Skybox);
}

// Guards renderer state: visibility follows the enabled switch and the object's activity, and the world box
// follows the object's pose and scale.
TEST_F(RenderStateTest, VisibilityAndBoundsFollowTheObject) {
    GameObject& object = GameObject::Create("Box");
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    object.transform().set_position({10, 0, 0});
    object.transform().set_localScale({2, 2, 2});
    Bounds box = renderer.bounds();
    EXPECT_NEAR(box.center.x, 10, 1e-4f);
    EXPECT_NEAR(box.size().x, 2, 1e-4f);
    EXPECT_TRUE(renderer.isVisible());
    renderer.set_enabled(false);
    EXPECT_FALSE(renderer.isVisible());
    renderer.set_enabled(true);
    object.SetActive(false);
    EXPECT_FALSE(renderer.isVisible());
    EXPECT_EQ(renderer.material(), nullptr);  // no material to copy
}

// Guards the mesh copy on first read: editing the filter's mesh (a dent) leaves the shared mesh as it was,
// and the renderer's bounds follow the mesh.
TEST_F(RenderStateTest, AFiltersMeshIsItsOwnCopyAndSetsTheRenderersBounds) {
    std::shared_ptr<const Mesh> cube = Mesh::CreatePrimitive("Cube");
    ASSERT_NE(cube, nullptr);
    GameObject& object = GameObject::Create("Car");
    MeshFilter& filter = object.AddComponent<MeshFilter>();
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    filter.set_sharedMesh(cube);
    Mesh* own = filter.mesh();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(filter.mesh(), own);
    Vector3 corner = cube->vertices[0];
    own->vertices[0] = corner * 3.0f;
    EXPECT_EQ(cube->vertices[0], corner);
    EXPECT_EQ(filter.sharedMesh().get(), own);
    EXPECT_GT(renderer.bounds().size().x, cube->bounds().size().x);
}

// Guards static batching: the meshes of the given objects are merged under the root, in the root's space,
// and their renderers are marked as batched (a second batch does not take them again).
TEST_F(RenderStateTest, StaticBatchingMergesTheObjectsMeshesUnderTheRoot) {
    std::shared_ptr<const Mesh> cube = Mesh::CreatePrimitive("Cube");
    GameObject& root = GameObject::Create("Area");
    root.transform().set_position({100, 0, 0});
    std::vector<GameObject*> props;
    for (int i = 0; i < 3; ++i) {
        GameObject& prop = root.AddChild("Prop");
        prop.transform().set_localPosition({static_cast<float>(i) * 2, 0, 0});
        prop.AddComponent<MeshFilter>().set_sharedMesh(cube);
        prop.AddComponent<MeshRenderer>();
        props.push_back(&prop);
    }
    StaticBatchingUtility::Combine(props, &root);
    ASSERT_EQ(StaticBatchingUtility::batches().size(), 1u);
    const StaticBatch& batch = StaticBatchingUtility::batches()[0];
    EXPECT_EQ(batch.root.get(), &root);
    EXPECT_EQ(batch.combined->vertices.size(), 3 * cube->vertices.size());
    EXPECT_EQ(batch.combined->triangles.size(), 3 * cube->triangles.size());
    EXPECT_NEAR(batch.combined->bounds().center.x, 2.0f, 1e-4f);  // in the root's space
    for (GameObject* prop : props) EXPECT_TRUE(prop->GetComponent<MeshRenderer>()->isPartOfStaticBatch);
    StaticBatchingUtility::Combine(&root);
    EXPECT_TRUE(StaticBatchingUtility::batches()[1].combined->vertices.empty());
}

}  // namespace
}  // namespace kvl::testing

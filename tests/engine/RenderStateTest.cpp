#include "SceneTestSupport.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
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

}  // namespace
}  // namespace kvl::testing

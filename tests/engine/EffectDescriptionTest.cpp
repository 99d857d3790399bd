/*
 * Loads one template by path, makes a live copy and checks the copy component by component: first
 * the camera, sound, light and shaker on the root, then the particle child "Spark", then the
 * outlined child "Crate". Nothing advances time until the particle checks are done, so the playing
 * sound and the first particles must come from the copying itself. One timed run then carries the
 * spark past its end, and the outline is checked after it.
 */
#include "SceneTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/extras/camerashake/CameraShaker.h"
#include "engine/extras/highlight/OutlineHighlight.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/materials/Light.h"
#include "engine/render/materials/Material.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/ParticleSystemRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/trails/TrailRenderer.h"
#include "engine/scene/Instantiate.h"

namespace kvl::testing {
namespace {

using EffectDescriptionTest = AssetsTest;

// Guards the described forms of the audio, render and effect components: a template names them with their
// fields and asset paths, and a live copy carries every value, plays on awake and acts on its own end.
TEST_F(EffectDescriptionTest, ATemplateDescribesCamerasSoundsLightsEffectsAndOutlines) {
    GameObject* original = Resources::Load("Render/EffectRig");
    ASSERT_NE(original, nullptr);
    GameObject& rig = Instantiate(*original);

    auto* camera = rig.GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 250);

    auto* source = rig.GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    // The pointer checks use ASSERT because it ends the test on failure, before the next line
    // dereferences a null pointer.
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_FLOAT_EQ(source->clip()->length, 2.0f);
    // No frame has run since the copy was made, so the sound has to start while the object wakes.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_EQ(source->rolloffMode, AudioRolloffMode::Linear);

    auto* light = rig.GetComponent<Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->type, LightType::Spot);
    EXPECT_FLOAT_EQ(light->range, 15);
    EXPECT_NE(rig.GetComponent<CameraShaker>(), nullptr);

    ASSERT_NE(rig.transform().Find("Spark"), nullptr);
    GameObject& spark = rig.transform().Find("Spark")->gameObject();
    auto* system = spark.GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->main.startLifetime.maximum(), 0.8f);
    EXPECT_EQ(system->main.scalingMode, ParticleSystemScalingMode::Hierarchy);
    EXPECT_FALSE(system->lights.enabled);
    // These particles also exist before the first frame.
    EXPECT_EQ(system->particleCount(), 12);
    auto* sparkRenderer = spark.GetComponent<ParticleSystemRenderer>();
    ASSERT_NE(sparkRenderer, nullptr);
    EXPECT_EQ(sparkRenderer->shadowCastingMode, ShadowCastingMode::Off);
    ASSERT_NE(sparkRenderer->sharedMaterial(), nullptr);
    // Emission and the longest lifetime end at 2 + 0.8 = 2.8 s; the extra 0.1 s leaves room for
    // the frame that acts on it.
    engine.RunFor(2.9f);
    EXPECT_FALSE(spark.activeSelf());  // the Disable stop action after 2 s of emission and 0.8 s of life

    ASSERT_NE(rig.transform().Find("Crate"), nullptr);
    GameObject& crate = rig.transform().Find("Crate")->gameObject();
    auto* outline = crate.GetComponent<OutlineHighlight>();
    ASSERT_NE(outline, nullptr);
    outline->set_highlighted(true);
    EXPECT_TRUE(outline->highlighted());
    EXPECT_EQ(outline->color, Color(1, 0.5f, 0, 1));
    // Read while the highlight is on: outlining must not add a material to the renderer's own
    // list.
    EXPECT_EQ(crate.GetComponent<MeshRenderer>()->sharedMaterials().size(), 1u);
    EXPECT_FLOAT_EQ(crate.GetComponent<TrailRenderer>()->time, 0.3f);
    // Checked last so that it covers the load, the copy and the timed run together.
    EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace kvl::testing

#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/materials/Light.h"
#include "engine/render/materials/Material.h"
#include "scenes/framework/CoroutineBehavior.h"

namespace kvl {

// Blends a scene's sky and light between its starting look and a target look over a few seconds.
class SkyboxAndLightController : public CoroutineBehavior {
public:
    // One look of the scene.
    struct Look {
        Color lightColor = Color::white;
        float lightIntensity = 1;
        float shadowStrength = 1;
        Color ambientSky, ambientEquator, ambientGround, fog;
    };

    std::shared_ptr<const Material> skybox1Material;
    std::shared_ptr<const Material> skybox2Material;
    /// The blend material; its "_Blend" goes from 0 (first sky) to 1 (second sky).
    std::shared_ptr<Material> blendSkyboxMaterial;
    Ref<Light> directionalLight;
    float blendDuration = 2;
    /// The target look (scene data).
    Look target;
    /// The look captured on the first frame.
    Look starting;
    float blendFactor = 0;
    bool isBlending = false;

    void Start() override;
    /// Blends towards the target look and the second sky, unless a blend runs.
    void StartTransitionToSkybox2();
    /// Blends back to the starting look and the first sky, unless a blend runs.
    void StartTransitionBackToSkybox1();

private:
    Look Capture() const;
    void Apply(const Look& look) const;
    Routine Blend(Look to, std::shared_ptr<const Material> finalSky, float targetBlend);
};

}  // namespace kvl

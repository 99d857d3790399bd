#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/materials/Light.h"

namespace kvl {

class Material;

// A stored lighting set, applied when its quest starts.
class SceneLightSettings : public Behaviour {
public:
    std::shared_ptr<const Material> skybox;
    Color ambientSkyColor;
    Color ambientEquatorColor;
    Color ambientGroundColor;
    Color fogColor;
    Ref<Light> sunLight;
    Color sunColor;  // alpha 0 or opaque black: the sun keeps its own colour
    float sunIntensity = 0;
    float sunShadowStrength = 0;

    /// The render settings take the set; the sun its intensity and shadow strength, and its colour unless
    /// the colour is left unset.
    void ApplySettings();
};

}  // namespace kvl

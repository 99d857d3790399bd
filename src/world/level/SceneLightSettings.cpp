/*
 * Writes one stored set of lighting values into the global RenderSettings and, when one is linked,
 * into a sun light. The described fields supply the values except the skybox, which is not among
 * them.
 */
#include "world/level/SceneLightSettings.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/render/materials/Light.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SceneLightSettings);
KVL2_DESCRIBED_FIELDS(SceneLightSettings, fields) {
    fields.Field("ambientSkyColor", &SceneLightSettings::ambientSkyColor)
        .Field("ambientEquatorColor", &SceneLightSettings::ambientEquatorColor)
        .Field("ambientGroundColor", &SceneLightSettings::ambientGroundColor)
        .Field("fogColor", &SceneLightSettings::fogColor)
        .Field("sunLight", &SceneLightSettings::sunLight)
        .Field("sunColor", &SceneLightSettings::sunColor)
        .Field("sunIntensity", &SceneLightSettings::sunIntensity)
        .Field("sunShadowStrength", &SceneLightSettings::sunShadowStrength);
}

void SceneLightSettings::ApplySettings() {
    RenderSettings::set_skybox(skybox);
    RenderSettings::set_ambientSkyColor(ambientSkyColor);
    RenderSettings::set_ambientEquatorColor(ambientEquatorColor);
    RenderSettings::set_ambientGroundColor(ambientGroundColor);
    RenderSettings::set_fogColor(fogColor);
    // The scene-wide settings above apply even without a sun, so this exit has to come after them.
    if (!sunLight) return;
    // Red with alpha 0 leaves the light's colour alone, as does (0, 0, 0, 1), while a near-black
    // (0.1, 0, 0, 1) is applied.
    if (sunColor.a != 0 && sunColor != Color(0, 0, 0, 1)) sunLight->color = sunColor;
    // These two have no "unset" value: a 0 is written like any other number.
    sunLight->intensity = sunIntensity;
    sunLight->shadowStrength = sunShadowStrength;
}

}  // namespace kvl

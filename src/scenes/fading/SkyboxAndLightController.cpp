/*
 * Moves the light, ambient colours, fog and sky together from one look to another. Start records
 * the scene's look and sets the first sky; the two transition methods then run Blend towards the
 * target or back to that record. isBlending lets one blend run at a time, and a request made
 * meanwhile is dropped, not queued.
 */
#include "scenes/fading/SkyboxAndLightController.h"

#include <algorithm>

#include "engine/object/ComponentRegistry.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(SkyboxAndLightController);

SkyboxAndLightController::Look SkyboxAndLightController::Capture() const {
    Look look;
    // Without a light, the look keeps its defaults of white, intensity 1 and shadow strength 1,
    // and Apply skips them too.
    if (directionalLight) {
        look.lightColor = directionalLight->color;
        look.lightIntensity = directionalLight->intensity;
        look.shadowStrength = directionalLight->shadowStrength;
    }
    look.ambientSky = RenderSettings::ambientSkyColor();
    look.ambientEquator = RenderSettings::current().ambientEquatorColor;
    look.ambientGround = RenderSettings::current().ambientGroundColor;
    look.fog = RenderSettings::fogColor();
    return look;
}

void SkyboxAndLightController::Apply(const Look& look) const {
    if (directionalLight) {
        directionalLight->color = look.lightColor;
        directionalLight->intensity = look.lightIntensity;
        directionalLight->shadowStrength = look.shadowStrength;
    }
    RenderSettings::set_ambientSkyColor(look.ambientSky);
    RenderSettings::set_ambientEquatorColor(look.ambientEquator);
    RenderSettings::set_ambientGroundColor(look.ambientGround);
    RenderSettings::set_fogColor(look.fog);
}

void SkyboxAndLightController::Start() {
    // Taken before any blend changes the scene, because this is the look the way back returns to.
    starting = Capture();
    RenderSettings::set_skybox(skybox1Material);
    if (blendSkyboxMaterial) blendSkyboxMaterial->SetFloat("_Blend", 0);
}

void SkyboxAndLightController::StartTransitionToSkybox2() {
    if (isBlending) return;
    StartPausableCoroutine(Blend(target, skybox2Material, 1));
}

void SkyboxAndLightController::StartTransitionBackToSkybox1() {
    if (isBlending) return;
    StartPausableCoroutine(Blend(starting, skybox1Material, 0));
}

// The destination is taken by value, so the coroutine keeps its own copy across frames and later
// edits to target do not bend a running blend.
Routine SkyboxAndLightController::Blend(Look to, std::shared_ptr<const Material> finalSky, float targetBlend) {
    isBlending = true;
    const Look from = Capture();
    const float startBlend = blendFactor;
    if (blendSkyboxMaterial) RenderSettings::set_skybox(blendSkyboxMaterial);
    float elapsed = 0;
    // A duration of 0 or less skips the loop and goes straight to the final look, which also
    // avoids dividing by zero.
    while (elapsed < blendDuration) {
        const float t = std::clamp(elapsed / blendDuration, 0.0f, 1.0f);
        // With a duration of 2, 0.5 s in gives t = 0.25: the factor is 0.25 on the way from 0 to
        // 1, and 0.75 on the way back from 1 to 0.
        blendFactor = startBlend + t * (targetBlend - startBlend);
        if (blendSkyboxMaterial) blendSkyboxMaterial->SetFloat("_Blend", blendFactor);
        Look now;
        now.lightColor = Color::Lerp(from.lightColor, to.lightColor, t);
        now.lightIntensity = from.lightIntensity + (to.lightIntensity - from.lightIntensity) * t;
        now.shadowStrength = from.shadowStrength + (to.shadowStrength - from.shadowStrength) * t;
        now.ambientSky = Color::Lerp(from.ambientSky, to.ambientSky, t);
        now.ambientEquator = Color::Lerp(from.ambientEquator, to.ambientEquator, t);
        now.ambientGround = Color::Lerp(from.ambientGround, to.ambientGround, t);
        now.fog = Color::Lerp(from.fog, to.fog, t);
        Apply(now);
        elapsed += Time::deltaTime();
        co_await NextFrame{};
    }
    // The loop ends before t reaches 1, so the exact end values are set here.
    blendFactor = targetBlend;
    if (blendSkyboxMaterial) blendSkyboxMaterial->SetFloat("_Blend", targetBlend);
    Apply(to);
    // The blend material is swapped for the plain sky only after it has reached its end value,
    // which keeps the change from jumping.
    RenderSettings::set_skybox(finalSky);
    isBlending = false;
}

}  // namespace kvl

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"

namespace kvl {

class Light;
class Material;

/// Where ambient light comes from.
enum class AmbientMode { Skybox, Trilight, Flat };
/// How fog thickens with distance.
enum class FogMode { Linear, Exponential, ExponentialSquared };

/// One scene's lighting environment: sky, ambient light and fog.
struct RenderSettingsValues {
    std::shared_ptr<const Material> skybox;         // null: no sky
    AmbientMode ambientMode = AmbientMode::Skybox;  // where ambient light comes from
    Color ambientLight{0.212f, 0.227f, 0.259f, 1};  // flat ambient colour (the sky colour in trilight)
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1};
    float ambientIntensity = 1.0f;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Ref<Light> sun;  // the light the sky follows, or null
};

// The lighting environment in force: one global state. A single scene load replaces it with the new
// scene's values (those registered for its name, else the defaults); an additive load leaves it alone, so
// the game backs it up around the screens it loads additively.
class RenderSettings {
public:
    /// Every value in force (read to back them up).
    static RenderSettingsValues& current();
    /// Puts values in force (restoring a backup).
    static void Apply(const RenderSettingsValues& values);
    /// Registers the values a scene brings when it is loaded on its own (its builder may call this).
    static void RegisterSceneSettings(std::string sceneName, RenderSettingsValues values);
    /// Puts a scene's registered values in force, or the defaults when it has none (used on single loads).
    static void ResetForScene(std::string_view sceneName);

    /// The sky material, or null.
    static std::shared_ptr<const Material> skybox() { return current().skybox; }
    /// Sets the sky material.
    static void set_skybox(std::shared_ptr<const Material> value) { current().skybox = std::move(value); }
    /// Where ambient light comes from.
    static AmbientMode ambientMode() { return current().ambientMode; }
    /// Sets where ambient light comes from.
    static void set_ambientMode(AmbientMode value) { current().ambientMode = value; }
    /// The flat ambient colour.
    static Color ambientLight() { return current().ambientLight; }
    /// Sets the flat ambient colour.
    static void set_ambientLight(const Color& value) { current().ambientLight = value; }
    /// The trilight sky colour.
    static Color ambientSkyColor() { return current().ambientSkyColor; }
    /// Sets the trilight sky colour.
    static void set_ambientSkyColor(const Color& value) { current().ambientSkyColor = value; }
    /// The trilight equator colour.
    static Color ambientEquatorColor() { return current().ambientEquatorColor; }
    /// Sets the trilight equator colour.
    static void set_ambientEquatorColor(const Color& value) { current().ambientEquatorColor = value; }
    /// The trilight ground colour.
    static Color ambientGroundColor() { return current().ambientGroundColor; }
    /// Sets the trilight ground colour.
    static void set_ambientGroundColor(const Color& value) { current().ambientGroundColor = value; }
    /// The ambient brightness.
    static float ambientIntensity() { return current().ambientIntensity; }
    /// Sets the ambient brightness.
    static void set_ambientIntensity(float value) { current().ambientIntensity = value; }
    /// Whether there is fog.
    static bool fog() { return current().fog; }
    /// Switches fog on or off.
    static void set_fog(bool value) { current().fog = value; }
    /// The fog colour.
    static Color fogColor() { return current().fogColor; }
    /// Sets the fog colour.
    static void set_fogColor(const Color& value) { current().fogColor = value; }
    /// How fog thickens.
    static FogMode fogMode() { return current().fogMode; }
    /// Sets how fog thickens.
    static void set_fogMode(FogMode value) { current().fogMode = value; }
    /// Density of exponential fog.
    static float fogDensity() { return current().fogDensity; }
    /// Sets the density of exponential fog.
    static void set_fogDensity(float value) { current().fogDensity = value; }
    /// Where linear fog begins, in metres.
    static float fogStartDistance() { return current().fogStartDistance; }
    /// Sets where linear fog begins.
    static void set_fogStartDistance(float value) { current().fogStartDistance = value; }
    /// Where linear fog is complete, in metres.
    static float fogEndDistance() { return current().fogEndDistance; }
    /// Sets where linear fog is complete.
    static void set_fogEndDistance(float value) { current().fogEndDistance = value; }
    /// The sun light, or null.
    static Light* sun() { return current().sun.get(); }
    /// Sets the sun light.
    static void set_sun(Light* value) { current().sun = value; }
};

}  // namespace kvl

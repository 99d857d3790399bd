/*
 * Keeps two stores: the lighting values in force, and a table of values registered by scene name.
 * When a scene wakes, the engine module may copy its entry from the table over the values in
 * force.
 */
#include "engine/render/cameras/RenderSettings.h"

#include <map>

#include "engine/render/materials/Light.h"
#include "engine/render/materials/Material.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace kvl {

namespace {

// The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, RenderSettingsValues, std::less<>>& sceneSettings() {
    static std::map<std::string, RenderSettingsValues, std::less<>> settings;
    return settings;
}

// Puts a single-loaded scene's lighting in force as it wakes; an additive load (another scene still
// loaded) keeps what is there.
class RenderSettingsLoader : public EngineModule {
public:
    // Resetting at both construction and destruction keeps one engine's lighting from reaching the
    // next.
    RenderSettingsLoader() { RenderSettings::current() = RenderSettingsValues{}; }
    ~RenderSettingsLoader() override { RenderSettings::current() = RenderSettingsValues{}; }
    void SceneWoken(Scene& scene) override {
        const auto& loaded = Engine::Current().scenes();
        if (loaded.size() == 1 && loaded.front().get() == &scene) RenderSettings::ResetForScene(scene.name());
    }
};

}  // namespace

KVL2_ENGINE_MODULE(RenderSettingsLoader)

RenderSettingsValues& RenderSettings::current() {
    static RenderSettingsValues values;
    return values;
}

void RenderSettings::Apply(const RenderSettingsValues& values) { current() = values; }

void RenderSettings::RegisterSceneSettings(std::string sceneName, RenderSettingsValues values) {
    // Registering a name again replaces its earlier values; the lighting in force does not change
    // until a reset.
    sceneSettings()[std::move(sceneName)] = std::move(values);
}

void RenderSettings::ResetForScene(std::string_view sceneName) {
    auto it = sceneSettings().find(sceneName);
    // This is a copy, so later setters leave the registered values intact.
    current() = it == sceneSettings().end() ? RenderSettingsValues{} : it->second;
}

}  // namespace kvl

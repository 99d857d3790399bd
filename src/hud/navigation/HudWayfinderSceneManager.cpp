/*
 * Gives the navigation system the configuration that belongs to a scene as soon as that scene
 * loads. Awake claims the one stored instance and keeps its whole object tree across loads; while
 * enabled, the component listens for scene loads, and SceneLoaded looks through the list for the
 * scene's name.
 */
#include "hud/navigation/HudWayfinderSceneManager.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "hud/navigation/KVLNavigationSystem.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HudWayfinderSceneManager);

HudWayfinderSceneManager* HudWayfinderSceneManager::Instance() {
    if (!_Instance) {
        auto found = GameObject::FindObjectsOfType<HudWayfinderSceneManager>();
        if (!found.empty()) _Instance = found.front();
    }
    return _Instance.get();
}

void HudWayfinderSceneManager::Awake() {
    if (_Instance && _Instance != this) {
        Destroy(gameObject());
        return;
    }
    _Instance = this;
    // The root is kept rather than this object, since a parent left to its scene would be unloaded
    // and take the manager with it.
    DontDestroyOnLoad(transform().root().gameObject());
}

void HudWayfinderSceneManager::OnEnable() {
    sceneLoadedToken_ =
        SceneManager::sceneLoaded.Subscribe([this](Scene& scene, LoadSceneMode mode) { SceneLoaded(scene, mode); });
}

void HudWayfinderSceneManager::OnDisable() { sceneLoadedToken_.Unsubscribe(); }

void HudWayfinderSceneManager::OnDestroy() {
    // A duplicate that Awake turned away must not clear the reference to the survivor.
    if (_Instance == this) _Instance = nullptr;
}

void HudWayfinderSceneManager::SceneLoaded(Scene& scene, LoadSceneMode) {
    if (!_KVLNavigationSystem) _KVLNavigationSystem = KVLNavigationSystem::Instance;
    if (!_KVLNavigationSystem) {
        // A scene without a kit (the title, the menus) is skipped; the next location still gets its configuration.
        Debug::LogError("KVLNavigationSystem not found in scene!", this);
        return;
    }
    for (const Configuration& configuration : Configurations) {
        if (configuration._Scene.path().empty() || !configuration._Config) continue;
        // The path field has to equal the scene's name exactly, and the first usable match wins.
        if (configuration._Scene.path() != scene.name()) continue;
        _KVLNavigationSystem->ApplySceneConfiguration(configuration._Config.get());
        return;
    }
}

}  // namespace kvl

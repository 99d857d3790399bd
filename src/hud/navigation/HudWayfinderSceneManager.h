#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "hud/navigation/HWFSceneConfiguration.h"

namespace kvl {

class KVLNavigationSystem;
class Scene;
enum class LoadSceneMode;

// Applies a scene's navigation configuration each time a scene loads. One lives for the whole run, kept across
// loads; a second one destroys its own object.
class HudWayfinderSceneManager : public Behaviour {
public:
    static inline Ref<HudWayfinderSceneManager> _Instance;

    std::vector<Configuration> Configurations;
    Ref<KVLNavigationSystem> _KVLNavigationSystem;

    /// The scene manager of the run, looked up among the loaded objects when none is stored.
    static HudWayfinderSceneManager* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SceneLoaded(Scene& scene, LoadSceneMode mode);

    EventToken sceneLoadedToken_;
};

}  // namespace kvl

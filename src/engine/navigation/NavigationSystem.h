#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/runtime/EngineModule.h"

namespace kvl {

class NavMeshAgent;
class NavMeshData;
class NavMeshObstacle;

// The engine's navigation: one baked mesh per agent type over every loaded scene's static sources, the
// agents that walk them and the obstacles that carve them. Rebuilds after a scene has woken or unloaded,
// only when the sources changed, and steps agents after Update in sub-steps of at most 0.05 s.
class NavigationSystem : public EngineModule {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    int Priority() const override { return ModulePriority::Navigation; }
    void AfterUpdate(float deltaTime) override;
    void SceneWoken(Scene& scene) override;
    void EndOfFrame() override;

    /// The running engine's navigation; null when no engine runs.
    static NavigationSystem* Current();

    /// The mesh of an agent type, or null when none is baked; a type no agent used when the meshes were built
    /// is baked now, from the sources of that build, the first time it is asked for.
    NavMeshData* MeshFor(int agentTypeID);
    /// The baked meshes, one per agent-type setting (null where nothing was walkable or nothing is baked yet).
    const std::vector<std::unique_ptr<NavMeshData>>& meshes() const { return meshes_; }
    /// Bakes the meshes of the default agent type (id 0) and of the types the listed agents use now (from the
    /// cache when the sources are unchanged); the other types wait until they are asked for.
    void Build();
    /// Removes every mesh; agents go off the mesh.
    void RemoveAll();
    /// Rebuilds at the end of this frame if the sources changed (after an unload).
    void RequestRebuildCheck() { rebuildCheck_ = true; }

    /// A point the crowd's care is measured from: a camera that draws on the screen, seeing as far as its far clip.
    struct View {
        Vector3 position;
        float farClip = 0;
    };

    /// Lists an agent for stepping (agents enable in this order).
    void AddAgent(NavMeshAgent& agent);
    /// Takes an agent off the list.
    void RemoveAgent(NavMeshAgent& agent);
    /// Lists an obstacle.
    void AddObstacle(NavMeshObstacle& obstacle);
    /// Takes an obstacle off the list.
    void RemoveObstacle(NavMeshObstacle& obstacle);

private:
    struct Sources;
    Sources Collect() const;
    // Steps one mesh's crowd through the frame's deltaTime, each agent in the sub-steps its speed needs and with the
    // care its distance from the views calls for.
    void StepCrowd(NavMeshData& mesh, float deltaTime, const std::vector<View>& views);
    void RebuildIfChanged();
    // Bakes the mesh of settings index i from the sources of the last build, and lets the obstacles carve it.
    void BakeLate(std::size_t i);

    std::vector<std::unique_ptr<NavMeshData>> meshes_;  // by settings index
    std::vector<bool> baked_;                           // by settings index: whether its bake is done
    std::vector<int> typeIds_;                          // by settings index: the agent type's id
    std::unique_ptr<Sources> unbaked_;                  // the last build's sources, while a type waits for its bake
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::vector<int> sceneHandles_;  // the loaded scenes at the end of the last frame
    std::size_t sourcesHash_ = 0;
    bool built_ = false;
    bool rebuildCheck_ = false;
};

}  // namespace kvl

#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <cmath>

#include <recastnavigation/DetourCrowd.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace kvl {

KVL2_ENGINE_MODULE(NavigationSystem)

namespace {
// Agents move at most this far and this long in one sub-step, so that a fast time scale follows the same corners
// (0.7 m, two sub-steps for a 3.5 m/s walker at 30 frames a second, keeps a walk at time scale 12 within
// 0.5 m of its way at time scale 1 and its arrival within 2 %); their avoidance of one another
// is planned once a frame, in the first sub-step (see Step).
constexpr float kMaxStepLength = 0.7f;
constexpr float kMaxSubStep = 0.2f;
}  // namespace

struct NavigationSystem::Sources {
    std::vector<NavMeshBuildSource> sources;
    std::vector<NavMeshAreaVolume> volumes;
};

NavigationSystem::NavigationSystem() = default;

namespace {
// Every query, agent and obstacle asks for the system, thousands of times a frame in a busy location: the lookup
// among the modules is kept for the engine it was made in, and forgotten as the system goes.
const Engine* currentEngine = nullptr;
NavigationSystem* currentSystem = nullptr;
}  // namespace

NavigationSystem::~NavigationSystem() {
    if (currentSystem == this) currentSystem = nullptr, currentEngine = nullptr;
    for (NavMeshAgent* agent : agents_) agent->Detach();
    for (NavMeshObstacle* obstacle : obstacles_) obstacle->Detach();
}

NavigationSystem* NavigationSystem::Current() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    if (&engine != currentEngine || !currentSystem) {
        currentEngine = &engine;
        currentSystem = engine.GetModule<NavigationSystem>();
    }
    return currentSystem;
}

NavMeshData* NavigationSystem::MeshFor(int agentTypeID) {
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        if (meshes_[i] && meshes_[i]->settings().agentTypeID == agentTypeID) return meshes_[i].get();
        if (!baked_[i] && typeIds_[i] == agentTypeID) {
            BakeLate(i);
            return meshes_[i].get();
        }
    }
    return nullptr;
}

NavigationSystem::Sources NavigationSystem::Collect() const {
    Sources out;
    std::vector<NavMeshBuildSource> raw;
    NavMesh::CollectSources(raw, out.volumes);
    for (auto& source : raw) {
        if (source.object) {
            if (auto* modifier = source.object->GetComponentInParent<NavMeshModifier>();
                modifier && modifier->enabled()) {
                if (modifier->ignoreFromBuild) continue;
                if (modifier->overrideArea) source.area = modifier->area;
            }
        }
        out.sources.push_back(std::move(source));
    }
    for (NavMeshModifierVolume* volume : GameObject::FindObjectsOfType<NavMeshModifierVolume>()) {
        if (!volume->enabled()) continue;
        const Transform& t = volume->transform();
        Vector3 scale = t.lossyScale();
        out.volumes.push_back({t.TransformPoint(volume->center),
                               Vector3(std::abs(volume->size.x * scale.x), std::abs(volume->size.y * scale.y),
                                       std::abs(volume->size.z * scale.z)),
                               t.eulerAngles().y, volume->area});
    }
    return out;
}

void NavigationSystem::Build() {
    auto collected = std::make_unique<Sources>(Collect());
    sourcesHash_ = NavMeshData::Hash(collected->sources, collected->volumes);
    built_ = true;
    for (NavMeshAgent* agent : agents_) agent->Detach();
    for (NavMeshObstacle* obstacle : obstacles_) obstacle->Detach();
    meshes_.clear();
    const auto count = static_cast<std::size_t>(NavMesh::GetSettingsCount());
    meshes_.resize(count);
    baked_.assign(count, false);
    typeIds_.clear();
    for (std::size_t i = 0; i < count; ++i)
        typeIds_.push_back(NavMesh::GetSettingsByIndex(static_cast<int>(i)).agentTypeID);
    // A location bakes the default type (the one queries without a filter use, and every agent's until it says
    // otherwise) and the types its listed agents use, all together on the bake's workers; a type none uses (cars
    // where no car drives, pedestrians where none walks) costs nothing until something asks for it.
    std::vector<NavMeshBuildSettings> settings;
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < count; ++i) {
        if (typeIds_[i] != 0 && std::none_of(agents_.begin(), agents_.end(), [&](const NavMeshAgent* agent) {
                return agent->agentTypeID == typeIds_[i];
            }))
            continue;
        settings.push_back(NavMesh::GetSettingsByIndex(static_cast<int>(i)));
        at.push_back(i);
    }
    std::vector<std::unique_ptr<NavMeshData>> made =
        NavMeshData::BuildAll(settings, collected->sources, collected->volumes);
    for (std::size_t k = 0; k < at.size(); ++k) {
        meshes_[at[k]] = std::move(made[k]);
        baked_[at[k]] = true;
    }
    unbaked_ = at.size() < count ? std::move(collected) : nullptr;
    for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(agents_)) agent->Reattach();
}

void NavigationSystem::BakeLate(std::size_t i) {
    baked_[i] = true;
    if (!unbaked_) return;
    meshes_[i] = std::move(
        NavMeshData::BuildAll({NavMesh::GetSettingsByIndex(static_cast<int>(i))}, unbaked_->sources, unbaked_->volumes)
            .front());
    if (std::all_of(baked_.begin(), baked_.end(), [](bool done) { return done; })) unbaked_.reset();
    if (!meshes_[i]) return;
    // The mesh is carved and crowded as if it had been there all along: every cut the obstacles hold now, and every
    // stand-in they keep in the other crowds, in the order of the obstacles; the cuts are applied at once.
    for (NavMeshObstacle* obstacle : obstacles_) obstacle->MeshAdded(i);
    meshes_[i]->ApplyObstacles();
}

void NavigationSystem::RemoveAll() {
    for (NavMeshAgent* agent : agents_) agent->Detach();
    for (NavMeshObstacle* obstacle : obstacles_) obstacle->Detach();
    meshes_.clear();
    baked_.clear();
    typeIds_.clear();
    unbaked_.reset();
    built_ = false;
    sourcesHash_ = 0;
}

void NavigationSystem::RebuildIfChanged() {
    Sources collected = Collect();
    std::size_t hash = NavMeshData::Hash(collected.sources, collected.volumes);
    if (built_ && hash == sourcesHash_) return;
    if (!built_ && collected.sources.empty()) return;
    Build();
}

void NavigationSystem::SceneWoken(Scene&) { RebuildIfChanged(); }

void NavigationSystem::EndOfFrame() {
    // A scene that went away takes its sources with it: the meshes follow once its unload has happened.
    std::vector<int> loaded;
    for (const auto& scene : Engine::Current().scenes()) loaded.push_back(scene->handle());
    bool unloaded = std::any_of(sceneHandles_.begin(), sceneHandles_.end(), [&](int handle) {
        return std::find(loaded.begin(), loaded.end(), handle) == loaded.end();
    });
    sceneHandles_ = std::move(loaded);
    if (!rebuildCheck_ && !(unloaded && built_)) return;
    rebuildCheck_ = false;
    RebuildIfChanged();
}

void NavigationSystem::AddAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavigationSystem::RemoveAgent(NavMeshAgent& agent) { std::erase(agents_, &agent); }

void NavigationSystem::AddObstacle(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end()) obstacles_.push_back(&obstacle);
}

void NavigationSystem::RemoveObstacle(NavMeshObstacle& obstacle) { std::erase(obstacles_, &obstacle); }

void NavigationSystem::AfterUpdate(float deltaTime) {
    if (deltaTime <= 0) return;
    for (NavMeshObstacle* obstacle : std::vector<NavMeshObstacle*>(obstacles_)) obstacle->Step(deltaTime);
    for (const auto& mesh : meshes_)
        if (mesh) mesh->UpdateObstacles();
    for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(agents_)) agent->PrepareUpdate();
    // Each agent type's crowd takes the sub-steps its own fastest agent needs: cars at 8 m/s step their crowd
    // five times a frame at time scale 12 while the walkers' crowds keep their two. Crowds never meet, so the
    // order of their sub-steps within the frame changes nothing.
    std::vector<float> fastest(meshes_.size(), 0.0f);
    for (NavMeshAgent* agent : agents_)
        if (std::size_t m = MeshIndexOf(*agent); m < fastest.size())
            fastest[m] = std::max({fastest[m], agent->speed, agent->velocity().magnitude()});
    auto stepsFor = [deltaTime](float speed) {
        float longest = speed > 0 ? std::min(kMaxSubStep, kMaxStepLength / speed) : kMaxSubStep;
        return std::max(1, static_cast<int>(std::ceil(deltaTime / longest - 1e-4f)));
    };
    std::vector<int> steps(meshes_.size());
    int most = 0;
    for (std::size_t m = 0; m < meshes_.size(); ++m) most = std::max(most, steps[m] = stepsFor(fastest[m]));
    for (int i = 0; i < most; ++i) Step(deltaTime, steps, i);
    for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(agents_)) agent->SyncTransform(deltaTime);
}

std::size_t NavigationSystem::MeshIndexOf(const NavMeshAgent& agent) const {
    for (std::size_t m = 0; m < meshes_.size(); ++m)
        if (meshes_[m] && meshes_[m].get() == agent.mesh()) return m;
    return meshes_.size();
}

void NavigationSystem::Step(float deltaTime, const std::vector<int>& steps, int index) {
    // Agents off every mesh have nothing to step. Avoidance and path shortening are planned in the first sub-step.
    auto stepsLeft = [&](std::size_t m) { return m < steps.size() && index < steps[m]; };
    std::vector<NavMeshAgent*> agents = agents_;
    std::vector<std::size_t> of(agents.size());
    for (std::size_t a = 0; a < agents.size(); ++a) of[a] = MeshIndexOf(*agents[a]);
    for (std::size_t a = 0; a < agents.size(); ++a)
        if (stepsLeft(of[a])) agents[a]->BeforeStep(index == 0);
    for (std::size_t m = 0; m < meshes_.size(); ++m)
        if (meshes_[m] && stepsLeft(m)) meshes_[m]->crowd()->update(deltaTime / static_cast<float>(steps[m]), nullptr);
    for (std::size_t a = 0; a < agents.size(); ++a)
        if (stepsLeft(of[a])) agents[a]->AfterStep(deltaTime / static_cast<float>(steps[of[a]]));
}

}  // namespace kvl

#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <cmath>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"

namespace kvl {

KVL2_ENGINE_MODULE(NavigationSystem)

namespace {
// Agents move at most this far and this long in one sub-step, so that a fast time scale follows the same corners
// (0.7 m, two sub-steps for a 3.5 m/s walker at 30 frames a second, keeps a walk at time scale 12 within
// 0.5 m of its way at time scale 1 and its arrival within 2 %); their avoidance of one another
// is planned once a frame, in the first sub-step (see StepCrowd).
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

namespace {

using View = NavigationSystem::View;

// The views the crowd's level of detail is measured from.
std::vector<View> Views() {
    std::vector<View> views;
    for (Camera* camera : Camera::allCameras())
        if (!camera->targetTexture()) views.push_back({camera->transform().position(), camera->farClipPlane});
    return views;
}

// Within this distance of a view an agent gets the crowd's full care; farther off, up to the view's far clip plane,
// its avoidance samples the fewest velocities and it looks half as far round it for neighbours and walls. Where no
// camera looks (a world without views), every agent is near.
constexpr float kFullDetailDistance = 25.0f;
constexpr float kReducedQueryShare = 0.5f;
// A frame this long or longer (a fast time scale: 0.4 s at 12) plans the sampled avoidance, the costliest part of the
// crowd's update, every other frame only; in the frames between, agents hold to their corridors and keep apart by
// separation and the crowd's collision pass, as they do in a frame's later sub-steps.
constexpr float kLongFrame = 0.2f;
// The polygons of a corridor checked before it is walked without the crowd, as many as the crowd checks.
constexpr int kCorridorCheckPolygons = 10;

enum class Detail { Full, Reduced, Culled };

Detail DetailAt(const Vector3& at, const std::vector<View>& views) {
    if (views.empty()) return Detail::Full;
    Detail detail = Detail::Culled;
    for (const View& view : views) {
        const float distance = Vector3::Distance(at, view.position);
        if (distance <= kFullDetailDistance) return Detail::Full;
        if (distance <= view.farClip) detail = Detail::Reduced;
    }
    return detail;
}

// Moves a crowd member that the crowd does not step along its corridor: straight at its corners in turn, as fast
// as its agent lets it now (or at its written velocity), without neighbours, walls or avoidance. Nobody sees it.
void WalkCorridor(dtCrowdAgent& member, dtNavMeshQuery& query, const dtQueryFilter& filter, float dt) {
    float from[3];
    dtVcopy(from, member.npos);
    if (member.targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
        float to[3];
        dtVmad(to, member.npos, member.targetPos, dt);
        member.corridor.movePosition(to, &query, &filter);
    } else if (member.targetState == DT_CROWDAGENT_TARGET_VALID) {
        float reach = member.params.maxSpeed * dt;
        for (int turn = 0; turn < 4 && reach > 1e-4f; ++turn) {
            float corners[3 * 3];
            unsigned char flags[3];
            dtPolyRef refs[3];
            if (member.corridor.findCorners(corners, flags, refs, 3, &query, &filter) == 0) break;
            const float gap = dtVdist2D(member.corridor.getPos(), corners);
            float to[3];
            dtVlerp(to, member.corridor.getPos(), corners, gap > reach ? reach / gap : 1.0f);
            member.corridor.movePosition(to, &query, &filter);
            if (gap > reach || (flags[0] & (DT_STRAIGHTPATH_END | DT_STRAIGHTPATH_OFFMESH_CONNECTION))) break;
            reach -= gap;
        }
    }
    dtVcopy(member.npos, member.corridor.getPos());
    for (int i = 0; i < 3; ++i) member.vel[i] = member.dvel[i] = member.nvel[i] = (member.npos[i] - from[i]) / dt;
    member.desiredSpeed = dtVlen(member.vel);
}

}  // namespace

void NavigationSystem::AfterUpdate(float deltaTime) {
    if (deltaTime <= 0) return;
    for (NavMeshObstacle* obstacle : std::vector<NavMeshObstacle*>(obstacles_)) obstacle->Step(deltaTime);
    for (const auto& mesh : meshes_)
        if (mesh) mesh->UpdateObstacles();
    for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(agents_)) agent->PrepareUpdate();
    const std::vector<View> views = Views();
    // Crowds never meet, so the order in which they step changes nothing.
    for (const auto& mesh : meshes_)
        if (mesh) StepCrowd(*mesh, deltaTime, views);
    for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(agents_)) agent->SyncTransform(deltaTime);
}

void NavigationSystem::StepCrowd(NavMeshData& mesh, float deltaTime, const std::vector<View>& views) {
    // Each agent takes the sub-steps its own speed needs: a car at 8 m/s five a frame at time scale 12, the walkers
    // beside it their two. Agents of one count step together, the crowd's other members standing meanwhile where
    // they are, as neighbours at their velocities; the members that are no agents (obstacles' stand-ins) step with
    // the agents of the most. Avoidance and path shortening are planned in the first sub-step of each count.
    auto stepsFor = [deltaTime](float speed) {
        float longest = speed > 0 ? std::min(kMaxSubStep, kMaxStepLength / speed) : kMaxSubStep;
        return std::max(1, static_cast<int>(std::ceil(deltaTime / longest - 1e-4f)));
    };
    dtCrowd& crowd = *mesh.crowd();
    dtNavMeshQuery& query = *mesh.query();
    struct Member {
        NavMeshAgent* agent;
        dtCrowdAgent* crowdAgent;
        int steps;
        Detail detail;
    };
    std::vector<Member> members;
    std::vector<int> memberAt(static_cast<std::size_t>(crowd.getAgentCount()), -1);  // by crowd slot
    for (NavMeshAgent* agent : agents_) {
        if (agent->mesh() != &mesh) continue;
        if (const int slot = agent->crowdIndex(); slot >= 0 && slot < crowd.getAgentCount())
            memberAt[static_cast<std::size_t>(slot)] = static_cast<int>(members.size());
        members.push_back({agent, nullptr, stepsFor(std::max(agent->speed, agent->velocity().magnitude())),
                           DetailAt(agent->nextPosition(), views)});
    }
    // The crowd's slots that walk, each with the step count it walks in (-1 for an agent walked without the crowd).
    std::vector<std::pair<dtCrowdAgent*, int>> walkers;
    int most = stepsFor(0);
    for (const Member& member : members) most = std::max(most, member.steps);
    for (int i = 0; i < crowd.getAgentCount(); ++i) {
        dtCrowdAgent* slot = crowd.getEditableAgent(i);
        if (!slot->active || slot->state != DT_CROWDAGENT_STATE_WALKING) continue;
        int steps = most;
        if (const int at = memberAt[static_cast<std::size_t>(i)];
            at >= 0 && slot->params.userData == members[static_cast<std::size_t>(at)].agent) {
            Member& member = members[static_cast<std::size_t>(at)];
            member.crowdAgent = slot;
            // A corridor the mesh changed under (a cut, an uncut) is mended by the crowd before the agent walks it
            // alone: walked as it is, it would end at the change and hold the agent there. The crowd looks as far
            // ahead for such a change. The new path the crowd then plans is also the crowd's to finish: an agent
            // whose target waits for it walks in the crowd until the path is there.
            const bool settled = slot->targetState == DT_CROWDAGENT_TARGET_NONE ||
                                 slot->targetState == DT_CROWDAGENT_TARGET_VALID ||
                                 slot->targetState == DT_CROWDAGENT_TARGET_VELOCITY;
            if (member.detail == Detail::Culled &&
                (!settled || slot->targetReplan ||
                 !slot->corridor.isValid(kCorridorCheckPolygons, &query,
                                         crowd.getFilter(slot->params.queryFilterType))))
                member.detail = Detail::Reduced;
            steps = member.detail == Detail::Culled ? -1 : member.steps;
        }
        walkers.emplace_back(slot, steps);
    }
    std::vector<int> counts;
    for (const Member& member : members) counts.push_back(member.steps);
    if (counts.empty()) counts.push_back(most);
    std::sort(counts.begin(), counts.end());
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    const bool avoids = deltaTime < kLongFrame || Time::frameCount() % 2 == 0;
    std::vector<dtCrowdAgent*> held;  // the members standing while others step
    for (int steps : counts) {
        const float dt = deltaTime / static_cast<float>(steps);
        for (int index = 0; index < steps; ++index) {
            for (const Member& member : members) {
                if (member.steps != steps) continue;
                member.agent->BeforeStep(index == 0);
                if (!avoids && member.crowdAgent) member.crowdAgent->params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
                if (member.detail == Detail::Reduced && member.crowdAgent) {
                    member.crowdAgent->params.collisionQueryRange *= kReducedQueryShare;
                    member.crowdAgent->params.obstacleAvoidanceType = 0;
                }
            }
            held.clear();
            for (auto& [slot, walksIn] : walkers)
                if (walksIn != steps) held.push_back(slot);
            for (dtCrowdAgent* slot : held) slot->state = DT_CROWDAGENT_STATE_INVALID;
            crowd.update(dt, nullptr);
            for (dtCrowdAgent* slot : held) slot->state = DT_CROWDAGENT_STATE_WALKING;
            for (const Member& member : members) {
                if (member.steps != steps) continue;
                if (member.detail == Detail::Culled && member.crowdAgent)
                    WalkCorridor(*member.crowdAgent, query, *crowd.getFilter(member.crowdAgent->params.queryFilterType),
                                 dt);
                member.agent->AfterStep(dt);
            }
        }
    }
}

}  // namespace kvl

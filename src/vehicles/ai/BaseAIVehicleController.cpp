/*
 * Turns a copy of the shared traffic template into a working AI vehicle and switches it between
 * agent-driven and free-body motion. InstantiateAITemplate makes the copy; Initialize then picks
 * the model, measures it for the front point, exits and obstacle, and stores the references the
 * later calls use. The obstacle is off while the agent drives and on while the vehicle is held
 * still or is a free body. Occupants are kept as records, with models for the first two, and
 * become live characters when they leave.
 */
#include "vehicles/ai/BaseAIVehicleController.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <string>

#include "characters/ai/VehicleAIMovement.h"
#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "game/scene/GameScene.h"
#include "rules/locations/LevelHelper.h"
#include "vehicles/traffic/TrafficVehicleController.h"
#include "world/level/LevelDressing.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

namespace {
// Wheels turn this far each frame while the agent drives, whatever the speed.
constexpr float WheelStepDegrees = 10.0f;
constexpr float WheelTurningSpeed = 0.1f;

// The unsigned char parameter matters: std::tolower has undefined behaviour for negative char
// values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Gives the child its parent's orientation only; the callers set its position afterwards.
Transform& MakeChild(Transform& parent, const char* name) {
    GameObject& child = GameObject::Create(name);
    child.transform().SetParent(&parent, true);
    child.transform().set_localRotation(Quaternion::identity);
    return child.transform();
}

// Changes only the height relative to the parent, so a point placed in world space first ends at a
// fixed height over its base.
void SetLocalY(Transform& t, float y) {
    Vector3 p = t.localPosition();
    t.set_localPosition({p.x, y, p.z});
}
}  // namespace

// Repeats the destination for an agent that is enabled and not stopped. A null goal or a held
// agent is left alone, so this can't set a stopped vehicle moving.
void BaseAIVehicleController::GiveGoalAgain(const Vector3* goal) {
    NavMeshAgent* a = agent.get();
    if (goal && a && a->enabled() && !a->isStopped()) a->SetDestination(*goal);
}

// Replaces a lost target with the hero and leaves an existing one alone. Without a scene or a hero
// the pursuit stays as it was.
void BaseAIVehicleController::FollowHeroWhenTargetGone(VehicleAIPursue& pursuit) {
    if (pursuit.target) return;
    GameScene* scene = GameScene::Instance.get();
    Transform* hero = scene ? scene->HeroTransform() : nullptr;
    if (!hero) return;
    pursuit.target = &hero->gameObject();
    // The destination belonged to the old target, so it no longer counts as set.
    pursuit.destinationSet = false;
}

// On failure it logs, returns null and leaves modelContainer untouched; a copy without the traffic
// controller is destroyed first, so no half-made vehicle stays in the level. On success the object
// has no vehicle controller from the template any more, only the container handed out here.
GameObject* BaseAIVehicleController::InstantiateAITemplate(const kvl::Vehicle* vehicle, const Transform& position,
                                                           Transform& parent, Ref<GameObject>& modelContainer) {
    if (!vehicle) {
        LogHelper::LogDebugError("No vehicle record for the AI vehicle");
        return nullptr;
    }
    GameObject* prefab = LevelPrefabs::GetTrafficVehiclePrefab(vehicle->PrefabEnvironment);
    if (!prefab) {
        LogHelper::LogDebugError("No AI vehicle template for " + EnumName(vehicle->PrefabEnvironment));
        return nullptr;
    }
    GameObject& object = Instantiate(*prefab, position.position(), position.rotation(), &parent);
    auto* traffic = object.GetComponent<TrafficVehicleController>();
    if (!traffic) {
        LogHelper::LogDebugError("The AI vehicle template has no TrafficVehicleController");
        Destroy(&object);
        return nullptr;
    }
    // Read before the controller that holds it is destroyed.
    modelContainer = traffic->ModelContainer;
    // At once, so that no frame of the traffic car's own driving runs on the new vehicle.
    DestroyImmediate(traffic);
    return &object;
}

// Needs the template's components on the same object. The model is prepared first, because the
// colliders, the body mesh and the wheels used below must come from the kept model. A null record
// is tolerated: the mass stays as it is and the exit offset is zero.
void BaseAIVehicleController::Initialize(std::shared_ptr<kvl::Vehicle> vehicle) {
    Vehicle = std::move(vehicle);
    DriverCharacters.clear();
    rb = Ref<Rigidbody>(GetComponent<Rigidbody>());
    agent = Ref<NavMeshAgent>(GetComponent<NavMeshAgent>());
    // A mass of zero or less in the record keeps the template's own mass.
    if (Vehicle && Vehicle->TrafficMass > 0 && rb) rb->set_mass(Vehicle->TrafficMass);

    // This can throw, so it runs before any child object or measuring box is added.
    VehicleBodyParts* parts = &PrepareModel();
    wheelsPhysicsColliders.clear();
    // Inactive objects are left out, which excludes the rejected models that still wait for their
    // destruction.
    for (CapsuleCollider* capsule : gameObject().GetComponentsInChildren<CapsuleCollider>(false))
        wheelsPhysicsColliders.emplace_back(capsule);

    GameObject& damageObject = GameObject::Create("DAMAGE");
    damageObject.transform().SetParent(&transform(), false);
    damageObject.transform().set_localPosition(Vector3::zero);
    damageObject.transform().set_localRotation(Quaternion::identity);
    auto& damage = damageObject.AddComponent<Torvan::VehicleDamage>();
    std::vector<MeshFilter*> bodyMeshes;
    // Without a body mesh the damage component is still initialised, with an empty list.
    if (parts->bodyMesh) bodyMeshes.push_back(parts->bodyMesh.get());
    damage.Initialize(bodyMeshes);
    VehicleDamage = Ref<Torvan::VehicleDamage>(&damage);

    gameObject().set_layer(ZTContext::Layers::Vehicle);
    parts->InitLayer("Vehicle", ZTContext::Layers::Vehicle);

    GameObject* container = ModelContainer.get();
    // The front point and the exits hang under the model container, or under the vehicle itself if
    // there is none.
    Transform& base = container ? container->transform() : transform();
    front = Ref<Transform>(&MakeChild(base, "Front"));

    // The body is measured by a box fitted to its mesh, which goes again on every path.
    GameObject& bodyObject = parts->bodyMesh ? parts->bodyMesh->gameObject() : parts->gameObject();
    BoxCollider& measure = bodyObject.AddComponent<BoxCollider>();
    struct Remove {
        BoxCollider* collider;
        ~Remove() { DestroyImmediate(collider); }
    } removeMeasure{&measure};
    Vector3 centre = measure.bounds().center;
    Vector3 scale = bodyObject.transform().lossyScale();
    // The box's size is in the mesh's own units while its bounds are in world units, so lengths
    // are scaled by hand: s along z, w along x.
    float s = scale.z, w = scale.x;
    Vector3 size = measure.size();

    // Half the length plus 0.7 ahead of the centre: a body 4 long at scale 1 puts the point 2.7
    // ahead.
    front->set_position(centre + transform().forward() * (s * size.z * 0.5f + 0.7f));
    SetLocalY(*front, 0.7f);

    Transform* leftAxes = parts->wheelFL.get();
    Transform* rightAxes = parts->wheelFR.get();
    if (!leftAxes || !rightAxes)
        LogHelper::LogDebugError("ATTENTION! Front wheels missing: the exits take the vehicle's own axes");
    if (!leftAxes) leftAxes = &transform();
    if (!rightAxes) rightAxes = &transform();
    Vector3 offset = Vehicle ? Vehicle->ExitOffset : Vector3::zero;
    float half = size.x * w * 0.5f;
    // Here d is the signed distance sideways and z the distance forward, both along the given
    // axes. The record's x offset is added along the same right direction for each exit, so it
    // shifts them all one way instead of widening the gap between them.
    auto exit = [&](const char* name, Transform& axes, float d, float z) {
        Transform& t = MakeChild(base, name);
        t.set_position(centre + axes.right() * d + axes.right() * offset.x + axes.forward() * z);
        SetLocalY(t, 0);
        return Ref<Transform>(&t);
    };
    // With a body 2 wide at scale 1, half is 1: the first exit lies 1.5 to the left, the second
    // 1.5 to the right, and the ally's 1.7 to the left and 1.5 further back.
    exitPosition1 = exit("Exit1", *leftAxes, -(half + 0.5f), offset.z);
    exitPosition2 = exit("Exit2", *rightAxes, half + 0.5f, offset.z);
    allyExitPosition = exit("ExitAlly", *leftAxes, -(half + 0.7f), offset.z - 1.5f);
    // This one comes from the model and may be null; ExitDriversFromVehicle then falls back to the
    // first exit.
    exitPosition3 = parts->exitPosition3;

    NavMeshObstacle* box = GetComponent<NavMeshObstacle>();
    if (!box) box = &gameObject().AddComponent<NavMeshObstacle>();
    Vector3 local = base.localPosition();
    // The vehicle's own local position is measured from its parent, so it is no offset inside the
    // vehicle and mustn't be used as one.
    if (&base == &transform()) local = Vector3::zero;
    box->shape = NavMeshObstacleShape::Box;
    box->size = size * s;
    // Raised by half the scaled height so that the box stands on the base's level: a height of 1.5
    // at scale 1 gives 0.75. The z scale serves for all axes, which expects an evenly scaled body.
    box->center = {local.x, s * size.y * 0.5f + local.y, local.z};
    box->carving = false;
    box->carveOnlyStationary = true;
    box->carvingTimeToStationary = 0.3f;
    box->carvingMoveThreshold = 0.05f;
    // Off at the start, since the agent drives first; the obstacle is switched on when the vehicle
    // stops or becomes a free body.
    box->set_enabled(false);
    obstacle = Ref<NavMeshObstacle>(box);
}

// Keeps the model whose name matches the record's vehicle type, ignoring case. Without a container
// or a record no model is removed.
void BaseAIVehicleController::ActivateVehicleModel() {
    // The other models go inactive before anything is searched, so only the kept model's parts are found
    // while their destruction waits for the frame's end.
    GameObject* container = ModelContainer.get();
    if (container && Vehicle) {
        std::string wanted = Lower(EnumName(Vehicle->VehicleType));
        // Gathered before the loop below destroys any of them, so the container isn't walked while
        // it changes. Models that are already inactive are neither kept nor destroyed.
        std::vector<GameObject*> children;
        for (int i = 0; i < container->transform().childCount(); ++i) {
            GameObject& child = container->transform().GetChild(i).gameObject();
            if (child.activeSelf()) children.push_back(&child);
        }
        bool found = false;
        for (GameObject* child : children) {
            if (Lower(child->name()) != wanted) {
                child->SetActive(false);
                Destroy(child);
                continue;
            }
            found = true;
            Vector3 p = child->transform().localPosition();
            // Centres the model sideways and keeps its own height and its place along the vehicle.
            child->transform().set_localPosition({0, p.y, p.z});
        }
        // By now each active model has been switched off, so PrepareModel throws unless it finds
        // body parts elsewhere on the vehicle.
        if (!found)
            LogHelper::LogDebug("ATTENTION! Vehicle model " + EnumName(Vehicle->VehicleType) +
                                " not found in traffic car prefab");
    }
}

// The model must be chosen first: the paint and the body parts are taken from the first match in
// the children, which could otherwise belong to another vehicle type.
VehicleBodyParts& BaseAIVehicleController::PrepareModel() {
    ActivateVehicleModel();
    if (auto* paint = gameObject().GetComponentInChildren<RandomMaterial>(); paint && Vehicle)
        paint->ApplyRandomMaterial(Vehicle->CurrentMaterialName);
    auto* parts = gameObject().GetComponentInChildren<VehicleBodyParts>();
    if (!parts) throw std::runtime_error("MODEL IS MISSING THE VehicleBodyParts CLASS!");
    VehicleBody = Ref<VehicleBodyParts>(parts);
    parts->Initialize();
    return *parts;
}

// An exception is logged and skips the steps after it, so the vehicle may come back only partly
// restored. New occupants are made last, and only if the list is empty.
void BaseAIVehicleController::ActivateFromPool() {
    try {
        if (Vehicle) Vehicle->InitForNewGame();
        if (VehicleDamage) VehicleDamage->RepairImmediate();
        if (VehicleSmokeEffect* smoke = SmokeEffect.get()) {
            Destroy(&smoke->gameObject());
            SmokeEffect = Ref<VehicleSmokeEffect>();
        }
        GenerateDriver(false);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// With a quantity of 4, four records are made and the first two, 0 and 1, are also seated as
// models. A missing driver record is thrown and caught inside, so the caller sees only an empty
// list.
void BaseAIVehicleController::GenerateDriver(bool isGuard) {
    if (!DriverCharacters.empty()) return;
    try {
        if (!Vehicle || !Vehicle->Driver) throw std::runtime_error("the vehicle has no driver record");
        GameScene* scene = GameScene::Instance.get();
        const Hero* hero = scene ? scene->hero.get() : nullptr;
        const std::string location = scene ? scene->SceneLocationId() : std::string();
        const ZTConsts::CharacterTypes type = Vehicle->Driver->CharType;
        for (int i = 0; i < Vehicle->Driver->Qty; ++i) {
            const int level = LevelHelper::GetEnemyLevel(hero, location, type, ZTConsts::CharacterVariants::random,
                                                         ZTConsts::CharacterGrades::normal);
            auto enemy = std::make_shared<Enemy>(type, ZTConsts::CharacterVariants::random,
                                                 ZTConsts::CharacterGrades::normal, level);
            enemy->IsSpawnedAsGuard = isGuard;
            // Stored before its model is made, so an occupant whose model fails is still counted
            // and can still get out.
            DriverCharacters.push_back(enemy);
            if (i < 2) CreateDriver(enemy, i);
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// The seated models go first, even when there are no records. The result holds only the
// controllers that were really spawned, so it can be shorter than the list of occupants.
std::vector<EnemyController*> BaseAIVehicleController::ExitDriversFromVehicle() {
    std::vector<EnemyController*> spawned;
    DestroyDriversModels();
    if (DriverCharacters.empty()) return spawned;
    // The list is emptied before anyone is spawned, so a second call can't let the same occupants
    // out twice.
    std::vector<std::shared_ptr<Enemy>> occupants = std::move(DriverCharacters);
    DriverCharacters.clear();
    GameScene* scene = GameScene::Instance.get();
    for (size_t i = 0; i < occupants.size(); ++i) {
        // Of three occupants the first uses exit 1, the second exit 2 and the third exit 3.
        // Whenever 2 or 3 is missing, the first exit takes its place.
        Transform* exit = exitPosition1.get();
        if (i == 1 && exitPosition2) exit = exitPosition2.get();
        if (i >= 2 && exitPosition3) exit = exitPosition3.get();
        if (!exit) {
            LogHelper::LogDebugError("ATTENTION! NO exitPosition on vehicle!");
            return spawned;
        }
        const std::shared_ptr<Enemy>& enemy = occupants[i];
        if (!scene || !enemy) continue;
        if (EnemyController* controller = scene->SpawnCharacterAndActivate(
                scene->transform(), "Driver" + std::to_string(i), exit->position(), 0.2f, enemy->Type,
                enemy->CharVariant, enemy->CharGrade, enemy->CharBehaviour, enemy->IsSpawnedAsGuard))
            spawned.push_back(controller);
    }
    return spawned;
}

void BaseAIVehicleController::SetPhysicsEnabled(bool physicsEnabled, float delay) {
    if (IsMovementDisabled) return;
    try {
        // The latest request wins: without this an older delayed switch could undo it.
        if (physicsEnabledCoroutine) StopRoutine(physicsEnabledCoroutine);
        physicsEnabledCoroutine = RoutineHandle();
        // A routine is started only on an active object, so an inactive vehicle switches at once
        // whatever the delay.
        if (delay > 0 && gameObject().activeInHierarchy())
            physicsEnabledCoroutine = StartRoutine(SwitchLater(physicsEnabled, delay));
        else
            SetPhysicsEnabled(physicsEnabled);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error setting physics enabled (") + TrueFalse(physicsEnabled) + ") " +
                                 e.what());
    }
}

Routine BaseAIVehicleController::SwitchLater(bool physicsEnabled, float delay) {
    co_await WaitForSeconds{delay};
    // Cleared before the switch, so no later call tries to stop a routine that has already done
    // its waiting.
    physicsEnabledCoroutine = RoutineHandle();
    SetPhysicsEnabled(physicsEnabled);
}

void BaseAIVehicleController::SetPhysicsEnabled(bool physicsEnabled) {
    if (IsMovementDisabled) return;
    try {
        // A destroyed vehicle has lost these: there is nothing left to switch.
        if (physicsEnabled) {
            // The agent goes off before the obstacle comes on, and the other branch reverses the
            // order. The two are never both on during a switch, so the agent doesn't have to avoid
            // an obstacle at its own place.
            if (agent) agent->set_enabled(false);
            if (obstacle) obstacle->set_enabled(true);
            if (rb) {
                rb->set_isKinematic(false);
                rb->set_constraints(RigidbodyConstraints::None);
            }
        } else {
            if (obstacle) obstacle->set_enabled(false);
            if (agent) agent->set_enabled(true);
            if (rb) {
                // The agent moves the vehicle now, so the body is kinematic and frozen and doesn't
                // answer to forces.
                rb->set_isKinematic(true);
                rb->set_constraints(RigidbodyConstraints::FreezeAll);
            }
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error setting physics enabled (") + TrueFalse(physicsEnabled) + ") " +
                                 e.what());
    }
}

void BaseAIVehicleController::DisableMovementsOnPlayerExit() {
    // The switch must come before the flag, because both SetPhysicsEnabled methods return at once
    // when the flag is set. The delay of 0 also cancels a switch that was still pending.
    SetPhysicsEnabled(true, 0);
    IsMovementDisabled = true;
}

void BaseAIVehicleController::SetWheelsPhysicsEnabled(bool enabled) {
    for (const Ref<CapsuleCollider>& capsule : wheelsPhysicsColliders)
        if (CapsuleCollider* c = capsule.get()) c->set_enabled(enabled);
}

void BaseAIVehicleController::UpdateWheelsRotation() {
    VehicleBodyParts* parts = VehicleBody.get();
    NavMeshAgent* a = agent.get();
    // Turns nothing while the agent is off or missing, so the wheels of a free body aren't turned
    // here.
    if (!parts || !a || !a->enabled() || !(a->velocity().magnitude() > WheelTurningSpeed)) return;
    // At 10 degrees a call, 36 calls make one full turn.
    for (const Ref<Transform>& wheel : parts->wheels)
        if (Transform* t = wheel.get()) t->Rotate(Vector3(WheelStepDegrees, 0, 0));
}

// Both signs of a guard count: its character type, or having been made with isGuard. A vehicle
// without occupants can be entered.
bool BaseAIVehicleController::CanBeEntered() const {
    for (const std::shared_ptr<Enemy>& driver : DriverCharacters)
        if (driver && (driver->IsSpecialTypeGuard() || driver->IsSpawnedAsGuard)) return false;
    return true;
}

void BaseAIVehicleController::DestroyVehicle() {
    BaseVehicleController::DestroyVehicle();
    try {
        // A delayed switch mustn't wake up on the wreck, which stays for some seconds after the
        // explosion.
        if (physicsEnabledCoroutine) StopRoutine(physicsEnabledCoroutine);
        physicsEnabledCoroutine = RoutineHandle();
        // Only the components go and the object stays, so the explosion can still play on it. The
        // methods that use these references test them first.
        if (NavMeshAgent* a = agent.get()) Destroy(a);
        if (Rigidbody* body = rb.get()) Destroy(body);
        if (NavMeshObstacle* o = obstacle.get()) Destroy(o);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error:") + e.what());
    }
}

void BaseAIVehicleController::DisableSceneObject() { gameObject().SetActive(false); }

void BaseAIVehicleController::DestroySceneObject() { Destroy(&gameObject()); }

// The agent stays enabled but loses its path and stops writing the position and rotation.
// ResumeAgentCoroutine relies on this, as it skips an agent that is disabled.
void BaseAIVehicleController::StopAgent() {
    try {
        if (NavMeshAgent* a = agent.get(); a && a->enabled()) {
            a->ResetPath();
            a->set_isStopped(true);
            a->updatePosition = false;
            a->updateRotation = false;
        }
        // Switched on only after the agent has been stopped, so the agent no longer steers when
        // the obstacle appears.
        if (NavMeshObstacle* o = obstacle.get(); o && !o->enabled()) o->set_enabled(true);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error when stop enemy agent: ") + e.what());
    }
}

void BaseAIVehicleController::ResumeAgent() {
    // Does nothing on an inactive vehicle, which then stays held.
    if (gameObject().activeInHierarchy()) StartRoutine(ResumeAgentCoroutine());
}

// Undoes StopAgent in two steps with a wait between them: first the obstacle goes, then the agent
// is freed. An error in the first step is logged and the second is still tried.
Routine BaseAIVehicleController::ResumeAgentCoroutine() {
    try {
        if (NavMeshObstacle* o = obstacle.get(); o && o->enabled()) o->set_enabled(false);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error when resume enemy agent: ") + e.what());
    }
    // Two frame ends pass before the agent is touched, which gives the navigation mesh time to
    // fill in where the obstacle stood.
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    try {
        // Looked up again after the wait, because the vehicle may have been destroyed or switched
        // to a free body meanwhile.
        if (NavMeshAgent* a = agent.get(); a && a->enabled()) {
            // Re-attached, it finds the mesh again now that the obstacle's hole has closed.
            a->set_enabled(false);
            a->set_enabled(true);
            a->set_isStopped(false);
            a->updatePosition = true;
            a->updateRotation = true;
            // The agent is free but has no path now, so it stands until it is given a destination.
            a->ResetPath();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error when resume enemy agent: ") + e.what());
    }
}

}  // namespace kvl

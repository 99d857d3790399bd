/*
 * Lets the hero drive an AI vehicle by moving its body, smoke and dents onto a physics template,
 * and gives them back afterwards. CreateHeroVehicle builds the template and Initialize takes the
 * parts step by step, recording in taken_ what has moved. RestoreOriginalVehicle reads those
 * flags, so the same code undoes a failed takeover and serves a normal exit through ExitVehicle.
 * The health record is shared throughout and is not copied back. While driving, the body trigger
 * prepares cars, characters and props for the impact, and the collision handler then deals with
 * the hit; DestroyVehicle and Revive switch the vehicle off and on without rebuilding it.
 */
#include "vehicles/cars/HeroVehicleController.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "characters/enemy/EnemyController.h"
#include "characters/hero/HeroController.h"
#include "characters/npc/AllyController.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "data/characters/VehicleStatsHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/colliders/MeshCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "vehicles/ai/BaseAIVehicleController.h"
#include "vehicles/physics/QelVehicleController.h"
#include "vehicles/physics/VehicleAudio.h"
#include "vehicles/physics/VehicleTireEffects.h"
#include "vehicles/traffic/TrafficVehicleController.h"
#include "world/objects/DestructiblePropController.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroVehicleController);

namespace {
// A character in the way dies under the vehicle only above this speed, m/s.
constexpr float RunOverSpeed = 7.0f;
// The body trigger reaches this much further than the body on every side.
constexpr float BodyTriggerScale = 1.2f;
// Hero and allies step out this close to their exit.
constexpr float ExitRadius = 0.3f;
// Without an exit to use, hero and allies stand this far to the side of the drivable vehicle.
constexpr float BesideVehicle = 2.0f;

std::string Tag(const GameObject& object) { return object.tag(); }

template <typename T>
void DestroyAllUnder(GameObject& root) {
    // Removed at once, so later steps (and the next search) never meet them; searched again until none is left,
    // as removing one may uncover another below it.
    for (;;) {
        bool removed = false;
        for (T* component : root.GetComponentsInChildren<T>(true)) {
            // A component on the root itself is passed over, since destroying that object would
            // take the physics controller with it.
            if (&component->gameObject() == &root) continue;
            DestroyImmediate(&component->gameObject());
            removed = true;
            // The collected pointers may belong to objects that have just gone with their parent,
            // so the list is dropped and gathered again.
            break;
        }
        if (!removed) return;
    }
}
}  // namespace

// The controller's own body is preferred and the one found on the template is the fallback. With
// neither, the speed counts as 0, so nobody is run over.
float HeroVehicleController::VehicleVelocity() const {
    Torvan::QelVehicleController* controller = qelController_.get();
    Rigidbody* body = controller ? controller->cachedRigidbody() : nullptr;
    if (!body) body = rb.get();
    return body ? body->velocity().magnitude() : 0.0f;
}

HeroVehicleController* HeroVehicleController::CreateHeroVehicle(Transform& parent,
                                                                BaseAIVehicleController& vehicleController,
                                                                HeroController* heroController) {
    if (!vehicleController.Vehicle) {
        LogHelper::LogDebugError("Error: the vehicle to enter has no record", &vehicleController);
        return nullptr;
    }
    // The record names its physics template through an enum value, so each value in use needs a
    // prefab with exactly that name in this folder.
    const std::string path = "Vehicles/Physics/" + EnumName(vehicleController.Vehicle->ControllerPrefab);
    GameObject* prefab = Resources::Load(path);
    if (!prefab) {
        LogHelper::LogDebugError("Error: " + path + " is missing", &vehicleController);
        return nullptr;
    }
    GameObject& object = Instantiate(*prefab, &parent);
    object.set_name("HeroVehicle");
    auto* vehicle = object.GetComponent<HeroVehicleController>();
    // Initialize has already given the parts back when it returns false, so the new object can be
    // thrown away without taking the AI vehicle's body along.
    if (!vehicle || !vehicle->Initialize(vehicleController, heroController)) {
        if (!vehicle) LogHelper::LogDebugError("Error: " + path + " has no HeroVehicleController", &object);
        // Destroy may take effect only later, so the object is hidden at once.
        object.SetActive(false);
        Destroy(&object);
        return nullptr;
    }
    return vehicle;
}

// Takes the AI vehicle over in a fixed order: the template is emptied before the real body moves
// in, and the body is in place before wheels and trigger are fitted to it. The helpers throw when
// something they need is missing, and the catch below rolls back. The AI vehicle is hidden last,
// so a failure before that leaves it active.
bool HeroVehicleController::Initialize(BaseAIVehicleController& vehicleController, HeroController* heroController) {
    try {
        // 1. The record is shared, so health carries over both ways.
        originalVehicle = &vehicleController;
        VehicleBody = vehicleController.VehicleBody;
        Vehicle = vehicleController.Vehicle;

        // 2.-3.
        TakeTemplateParts();
        // TakeTemplateParts throws when the template has no controller, so the reference can be
        // taken without a check.
        Torvan::QelVehicleController& controller = *qelController_;
        VehicleStatsHelper::InitQelVehicleController(Vehicle, controller);

        // 4.
        GameObject* aiContainer = vehicleController.ModelContainer.get();
        // The pose comes from the model container where there is one, because the container may
        // sit away from the vehicle's root. RestoreOriginalVehicle takes that distance off again
        // on leaving.
        Transform& from = aiContainer ? aiContainer->transform() : vehicleController.transform();
        transform().SetPositionAndRotation(from.position(), from.rotation());
        GameObject& model = GameObject::Create("Model");
        model.transform().SetParent(&controller.transform(), false);
        model.transform().set_localPosition(Vector3::zero);
        model.transform().set_localRotation(Quaternion::identity);
        model.transform().set_localScale(Vector3::one);
        // From here on this container stands for the visible car: TakeModel hangs the body in it,
        // and DestroyVehicle and Revive hide and show it.
        ModelContainer = &model;

        // 5.
        CleanUpTemplate();

        // 6.-9.
        TakeModel(vehicleController);

        // 10.
        VehicleBodyParts* parts = VehicleBody.get();
        // TakeModel has already thrown if there are no body parts. A vehicle without its own
        // wheels skips the fitting and gets no body trigger either.
        if (parts->HasWheels()) FitBodyAndWheels(*parts, vehicleController);
        // The controller keeps its wheels as it found them when enabled: it meets the fitted ones anew.
        controller.set_enabled(false);
        controller.set_enabled(true);

        // 11.
        CharactersToWake.clear();
        // The former occupants are remembered as those who will go after the hero for taking the
        // vehicle.
        for (EnemyController* occupant : vehicleController.ExitDriversFromVehicle())
            CharactersToWake.emplace_back(occupant);

        // 12.
        if (heroController) CreateDriver(heroController->Char, 0);

        // 13.
        vehicleController.IsUsedByPlayer = true;
        taken_.used = true;
        // The body, smoke and dents have left this object by now, so hiding it does not hide the
        // car the hero drives.
        vehicleController.gameObject().SetActive(false);
        return true;
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
        // Nothing stays half taken: what moved goes back to the AI vehicle, which stands as it was.
        RestoreOriginalVehicle(false);
        return false;
    }
}

// Collects what the template must bring. A missing controller or rigid body throws and ends the
// takeover, while tire effects and audio may be absent.
void HeroVehicleController::TakeTemplateParts() {
    auto* controller = GetComponent<Torvan::QelVehicleController>();
    if (!controller) throw std::runtime_error("the physics template has no QelVehicleController");
    qelController_ = controller;
    rb = GetComponent<Rigidbody>();
    if (!rb) throw std::runtime_error("the physics template has no Rigidbody");
    wheelColliders.clear();
    // The list is kept so that DestroyVehicle can switch the wheels off and Revive can switch the
    // same ones on again.
    for (WheelCollider* wheel : controller->gameObject().GetComponentsInChildren<WheelCollider>(true))
        wheelColliders.emplace_back(wheel);
    tireEffects = GetComponent<Torvan::VehicleTireEffects>();
    audioControl = GetComponent<Torvan::VehicleAudio>();
    // The controller asks this static function which contacts count, so it must not depend on a
    // particular vehicle.
    controller->ShouldProcessContact = &HeroVehicleController::Controller_ShouldProcessContact;
    if (!ZTHelper::IsSoundOn() && audioControl) audioControl->set_enabled(false);
}

// Strips the template down to its physics. It has to run before TakeModel: afterwards the real
// body hangs under the same root and its meshes would be removed as well.
void HeroVehicleController::CleanUpTemplate() {
    Torvan::QelVehicleController& controller = *qelController_;
    GameObject& root = controller.gameObject();
    DestroyAllUnder<MeshFilter>(root);
    // The second pass catches colliders on objects that had no mesh filter and so survived the
    // first.
    DestroyAllUnder<MeshCollider>(root);
    controller.ClearColliders();
    for (Torvan::Wheel& wheel : controller.wheels) {
        // These may point at objects that were just destroyed. FitBodyAndWheels sets the wheel
        // transforms again, while the calipers stay empty.
        wheel.caliperTransform = Ref<Transform>();
        wheel.wheelTransform = Ref<Transform>();
    }
}

// Moves the parts over one by one. Each flag in taken_ is set once its part has moved, so a later
// exception gives back those parts and no others.
void HeroVehicleController::TakeModel(BaseAIVehicleController& vehicle) {
    VehicleBodyParts* parts = VehicleBody.get();
    if (!parts) throw std::runtime_error("the vehicle has no body parts");

    // 6.
    parts->transform().SetParent(&ModelContainer->transform(), false);
    taken_.body = true;

    // 7.
    if (VehicleSmokeEffect* smoke = vehicle.SmokeEffect.get()) {
        smoke->transform().SetParent(&transform(), true);
        // The anchor belongs to the body and has moved with it, so the smoke is set to the
        // anchor's new place.
        if (Transform* at = parts->smokePosition.get()) smoke->transform().set_position(at->position());
        SmokeEffect = smoke;
        // The effect has one holder at a time: emptying the AI vehicle's reference keeps it from
        // switching or destroying smoke it no longer has.
        vehicle.SmokeEffect = Ref<VehicleSmokeEffect>();
        taken_.smoke = true;
    }

    // 8.
    if (Torvan::VehicleDamage* damage = vehicle.VehicleDamage.get()) {
        damage->transform().SetParent(&transform(), false);
        damage->transform().set_localPosition(Vector3::zero);
        damage->transform().set_localRotation(Quaternion::identity);
        VehicleDamage = damage;
        vehicle.VehicleDamage = Ref<Torvan::VehicleDamage>();
        // The flag is set before the dents are bound to the controller, so if the binding fails
        // they are still handed back.
        taken_.damage = true;
        damage->LoadQelVehicle(*qelController_);
    }

    // 9.
    gameObject().set_layer(ZTContext::Layers::Hero);
    // The whole body takes on the hero vehicle's tag and layer, and RestoreOriginalVehicle puts
    // the ordinary vehicle ones back.
    parts->InitLayer(std::string(ZTConsts::Tags::HeroVehicle), ZTContext::Layers::Hero);
    taken_.layers = true;
}

// Fits the template to the real car: a trigger around the body, and wheel colliders with the size
// and place of the visible wheels. The template is checked before anything is changed.
void HeroVehicleController::FitBodyAndWheels(VehicleBodyParts& parts, BaseAIVehicleController& vehicle) {
    Torvan::QelVehicleController& controller = *qelController_;
    // The four wheels are matched by index further down, so the template must list them as front
    // left, front right, rear left and rear right.
    if (controller.wheels.size() != 4)
        throw std::runtime_error("the physics template needs four wheels, it has " +
                                 std::to_string(controller.wheels.size()));
    for (const Torvan::Wheel& wheel : controller.wheels)
        if (!wheel.wheelCollider) throw std::runtime_error("a wheel of the physics template has no collider");

    // The AI vehicle's own wheel physics would work against the template's wheels, so it rests
    // until the parts go back.
    vehicle.SetWheelsPhysicsEnabled(false);
    taken_.physicsWheels = true;

    // The body is measured by a box fitted to its mesh, which goes again on every path.
    GameObject& bodyObject = parts.bodyMesh ? parts.bodyMesh->gameObject() : parts.gameObject();
    {
        BoxCollider& measure = bodyObject.AddComponent<BoxCollider>();
        struct Remove {
            BoxCollider* collider;
            ~Remove() { DestroyImmediate(collider); }
        } removeMeasure{&measure};
        // The trigger does not hang under the body and so does not inherit its scale; centre and
        // size are multiplied by it instead. A measured width of 2 at scale 0.5 becomes 2 * 1.2 *
        // 0.5 = 1.2. The centre is not enlarged, so the extra width is shared evenly by both
        // sides.
        const Vector3 scale = bodyObject.transform().localScale();
        GameObject& triggerObject = GameObject::Create("BodyTrigger");
        triggerObject.transform().SetParent(&controller.transform(), false);
        triggerObject.transform().set_position(bodyObject.transform().position());
        triggerObject.transform().set_localRotation(Quaternion::identity);
        auto& trigger = triggerObject.AddComponent<BoxCollider>();
        // As a trigger it reports overlaps without pushing anything, and being larger than the
        // body it is entered before the body itself touches.
        trigger.set_isTrigger(true);
        trigger.set_center(Vector3::Scale(measure.center(), scale));
        trigger.set_size(Vector3::Scale(measure.size() * BodyTriggerScale, scale));
        bodyTriggerCollider = &trigger;
    }

    Transform* visible[] = {parts.wheelFL.get(), parts.wheelFR.get(), parts.wheelRL.get(), parts.wheelRR.get()};
    for (std::size_t i = 0; i < 4; ++i) controller.wheels[i].wheelTransform = visible[i];
    for (std::size_t i = 0; i < 4; ++i) {
        WheelCollider& collider = *controller.wheels[i].wheelCollider;
        Transform& wheel = *visible[i];
        // A sphere collider added to an object with a mesh takes its radius from that mesh. It
        // serves as a ruler only and is removed again before it can collide.
        SphereCollider& measure = wheel.gameObject().AddComponent<SphereCollider>();
        const float radius = measure.radius();
        DestroyImmediate(&measure);
        // The measured radius is in the wheel's own units, so the world scale is applied: 0.5 at a
        // scale of 0.7 gives a collider radius of 0.35.
        collider.radius = radius * wheel.lossyScale().y;
        const Vector3 at = wheel.position();
        // Only x and z follow the visible wheel. The height stays as the template set it, and with
        // it the suspension's starting point.
        collider.transform().set_position({at.x, collider.transform().position().y, at.z});
    }
}

// Gives everything in taken_ back to the AI vehicle. With leaving set, the AI vehicle is also
// moved to where the hero stopped and released as a free body; without it, as after a failed
// takeover, it stays where it was. Flags are cleared as parts return, so a second call does not
// move them again.
void HeroVehicleController::RestoreOriginalVehicle(bool leaving) {
    try {
        // 1.
        DestroyDriversModels();
        BaseAIVehicleController* vehicle = originalVehicle.get();
        // With the AI vehicle gone there is nothing to give back to, and the parts stay with this
        // object.
        if (!vehicle) return;

        // 4. first: the body colliders are reached only while they are active, which they stop being once
        // back under the hidden AI vehicle.
        VehicleBodyParts* parts = VehicleBody.get();
        if (taken_.layers) {
            gameObject().set_layer(ZTContext::Layers::Vehicle);
            if (parts) parts->InitLayer(std::string(ZTConsts::Tags::Vehicle), ZTContext::Layers::Vehicle);
            taken_.layers = false;
        }

        // 2.
        if (parts) {
            if (taken_.physicsWheels) vehicle->SetWheelsPhysicsEnabled(true);
            if (leaving) {
                if (Torvan::QelVehicleController* controller = qelController_.get()) {
                    Transform& at = controller->transform();
                    GameObject* container = vehicle->ModelContainer.get();
                    // The controller stands where the container should end up, so the root goes
                    // back by the container's local z. With an offset of 1.5, the root is placed
                    // 1.5 behind the controller along its forward axis.
                    const float offset = container ? container->transform().localPosition().z : 0.0f;
                    vehicle->transform().SetPositionAndRotation(at.position() - at.forward() * offset, at.rotation());
                }
            }
            if (taken_.body) {
                GameObject* container = vehicle->ModelContainer.get();
                // Without a container the body goes straight under the vehicle's root.
                parts->transform().SetParent(container ? &container->transform() : &vehicle->transform(), false);
            }
        }
        taken_.physicsWheels = taken_.body = false;

        // 3.
        if (Torvan::VehicleDamage* damage = VehicleDamage.get(); damage && taken_.damage) {
            // The dents are released from the physics controller before they move, because that
            // controller is destroyed after an exit.
            damage->RemoveQelVehicle();
            damage->transform().SetParent(&vehicle->transform(), false);
            damage->transform().set_localPosition(Vector3::zero);
            damage->transform().set_localRotation(Quaternion::identity);
            vehicle->VehicleDamage = damage;
            VehicleDamage = Ref<Torvan::VehicleDamage>();
        }
        if (VehicleSmokeEffect* smoke = SmokeEffect.get(); smoke && taken_.smoke) {
            // The world pose is kept, so the smoke does not jump when its parent changes.
            smoke->transform().SetParent(&vehicle->transform(), true);
            if (Transform* at = parts ? parts->smokePosition.get() : nullptr)
                smoke->transform().set_position(at->position());
            vehicle->SmokeEffect = smoke;
            SmokeEffect = Ref<VehicleSmokeEffect>();
        }
        taken_.damage = taken_.smoke = false;

        // 5. A car the hero left stays where it was left, as a free body.
        vehicle->gameObject().SetActive(true);
        vehicle->IsUsedByPlayer = false;
        taken_.used = false;
        // The vehicle is already active with its body back in place when its movement is stopped.
        if (leaving) vehicle->DisableMovementsOnPlayerExit();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error restoring original vehicle vehicle: ") + e.what());
    }
}

void HeroVehicleController::ExitVehicle(HeroController* heroController,
                                        const std::vector<Ref<AllyController>>& allyControllers) {
    // Restoring comes first because it moves the AI vehicle to its final place, and the exits move
    // with it.
    RestoreOriginalVehicle(true);
    // The exits are read from the AI vehicle only while it stands: a destroyed one has none to read.
    BaseAIVehicleController* vehicle = originalVehicle.get();
    Transform* heroExit = vehicle ? vehicle->exitPosition1.get() : nullptr;
    Transform* allyExit = vehicle ? vehicle->allyExitPosition.get() : nullptr;
    // The sign picks the side when there is no exit: the hero goes 2 to the left of the vehicle
    // and the allies 2 to the right. With an exit the offset is ignored.
    if (heroController) PlaceCharacter(heroController->transform(), heroExit, -BesideVehicle);
    for (const Ref<AllyController>& ally : allyControllers)
        if (AllyController* controller = ally.get()) PlaceCharacter(controller->transform(), allyExit, BesideVehicle);
    // The characters are placed before this, since the fallback position and their heading are
    // read from this object. Hiding it at once keeps it out of the scene until the destruction
    // takes effect.
    gameObject().SetActive(false);
    Destroy(&gameObject());
}

void HeroVehicleController::PlaceCharacter(Transform& character, Transform* exit, float sideOffset) const {
    const Vector3 centre = exit ? exit->position() : transform().position() + transform().right() * sideOffset;
    Vector3 point;
    // If no point can be found around the exit, the character stands exactly on its centre.
    if (!ZTHelper::RandomPointOnCircleBounds(centre, ExitRadius, point)) point = centre;
    // Only the turn around the vertical axis is taken over, so a character stands upright even
    // when the car is tilted or on its roof.
    const Quaternion heading = Quaternion::Euler(0, transform().rotation().eulerAngles().y, 0);
    character.SetPositionAndRotation(point, heading);
}

void HeroVehicleController::SetPaused(bool paused) {
    try {
        isPaused = paused;
        // With sounds off the audio was disabled at the start, and leaving it alone here keeps the
        // end of a pause from switching it on.
        if (ZTHelper::IsSoundOn())
            if (Torvan::VehicleAudio* audio = audioControl.get()) audio->set_enabled(!paused);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// Unlike the base, this switches the vehicle off instead of removing its model, because Revive has
// to bring the same one back. Whatever is switched off here needs its counterpart there.
void HeroVehicleController::DestroyVehicle() {
    try {
        if (GameObject* model = ModelContainer.get()) model->SetActive(false);
        if (Torvan::QelVehicleController* controller = qelController_.get()) controller->set_enabled(false);
        if (Torvan::VehicleAudio* audio = audioControl.get()) audio->set_enabled(false);
        if (Rigidbody* body = rb.get()) {
            // The speeds are cleared while the body is still dynamic; once it is kinematic, forces
            // no longer move it and the wreck stays put.
            body->set_velocity(Vector3::zero);
            body->set_angularVelocity(Vector3::zero);
            body->set_isKinematic(true);
        }
        for (const Ref<WheelCollider>& wheel : wheelColliders)
            if (WheelCollider* collider = wheel.get()) collider->set_enabled(false);
        if (VehicleSmokeEffect* smoke = SmokeEffect.get()) {
            // Smoke is the exception and really goes; damage after a revival makes a new effect.
            Destroy(&smoke->gameObject());
            SmokeEffect = Ref<VehicleSmokeEffect>();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error:") + e.what());
    }
}

// Undoes DestroyVehicle part by part. The record is reset first, so the vehicle has its health
// back before its physics run again.
void HeroVehicleController::Revive() {
    if (Vehicle) Vehicle->InitForNewGame();
    if (GameObject* model = ModelContainer.get()) model->SetActive(true);
    if (Torvan::QelVehicleController* controller = qelController_.get()) controller->set_enabled(true);
    // Audio comes back only when sounds are on, in line with TakeTemplateParts.
    if (Torvan::VehicleAudio* audio = audioControl.get(); audio && ZTHelper::IsSoundOn()) audio->set_enabled(true);
    if (Rigidbody* body = rb.get()) body->set_isKinematic(false);
    for (const Ref<WheelCollider>& wheel : wheelColliders)
        if (WheelCollider* collider = wheel.get()) collider->set_enabled(true);
    if (Torvan::VehicleDamage* damage = VehicleDamage.get()) damage->RepairImmediate();
}

bool HeroVehicleController::Controller_ShouldProcessContact(const Collision& collision) {
    GameObject* other = collision.gameObject();
    // The mask holds one bit per layer: layer 3 becomes 1 << 3 = 8, and the contact counts if that
    // bit is set in the mask. A contact without an object is refused.
    return other && ((1 << other->layer()) & ZTContext::Layers::HeroVehicleSparklesContactsMask) != 0;
}

// Entering hands an object over to physics and leaving takes it back, chosen by tag; other tags
// are ignored. The result says that nothing was thrown, not that something was switched.
bool HeroVehicleController::HandleTrigger(const char* handler, Collider& other, bool entering) {
    try {
        const std::string tag = Tag(other.gameObject());
        if (tag == ZTConsts::Tags::Vehicle) {
            // Chase, guard and display vehicles carry the tag too; only traffic cars give way as free bodies.
            if (auto* car = other.GetComponentInParent<TrafficVehicleController>())
                car->SetPhysicsEnabled(entering, entering ? 0.0f : 1.0f);
        } else if (tag == ZTConsts::Tags::Character) {
            if (auto* enemy = other.GetComponentInParent<EnemyController>())
                enemy->SetPhysicsEnabled(entering, entering ? 0.0f : 1.0f);
        } else if (tag == ZTConsts::Tags::DestructibleEnvironment) {
            // A prop is released on entry only if the vehicle is fast enough for it. With a
            // minimum of 5, a car at 4 finds the prop still fixed, while leaving always fixes it
            // again.
            if (auto* prop = other.GetComponent<DestructiblePropController>()) {
                if (!entering)
                    prop->SetPhysicsEnabled(false);
                else if (VehicleVelocity() >= prop->MinVelocityToDestroy)
                    prop->SetPhysicsEnabled(true);
            }
        }
        return true;
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error PlayerVehicle.") + handler + ": " + e.what());
        return false;
    }
}

void HeroVehicleController::OnTriggerEnter(Collider& other) {
    if (isPaused) return;
    HandleTrigger("OnTriggerEnter", other, true);
}

// There is no pause check here, so an object that leaves during a pause is still taken back from
// physics and not left loose.
void HeroVehicleController::OnTriggerExit(Collider& other) { HandleTrigger("OnTriggerExit", other, false); }

void HeroVehicleController::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject();
    // The other object may already have been destroyed by an earlier contact, so it must still be
    // alive before its tag is read.
    if (isPaused || !other || !other->alive()) return;
    try {
        const std::string tag = Tag(*other);
        // The limit itself still spares the character: at exactly 7 nothing happens, and anything
        // faster counts as an attack by the vehicle.
        if (tag == ZTConsts::Tags::Character && VehicleVelocity() > RunOverSpeed) {
            auto* enemy = other->GetComponentInParent<EnemyController>();
            if (GameScene* scene = GameScene::Instance.get(); enemy && scene) scene->HandleAttackByVehicle(*enemy);
        } else if (tag == ZTConsts::Tags::DestructibleEnvironment) {
            // Only a prop that the body trigger has already released is marked. One that was hit
            // too slowly still has its physics off and stays standing.
            if (auto* prop = other->GetComponent<DestructiblePropController>(); prop && prop->IsPhysicsEnabled)
                prop->MarkForDestroy();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error PlayerVehicle.OnCollisionEnter: ") + e.what());
    }
}

}  // namespace kvl

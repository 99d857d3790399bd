// The horse content: the shared model with its saddle and coat, the hero's horse on its character motor and the
// led horse on its navigation agent.
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/extras/motion/KinematicCharacterMotor.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/colliders/CapsuleCollider.h"
#include "engine/render/materials/Material.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Resources.h"
#include "vehicles/horses/HeroHorseController.h"
#include "vehicles/horses/StdHorseController.h"

namespace kvl {

namespace {

constexpr float kHorseHeight = 2.2f;
constexpr float kHorseRadius = 0.6f;

// The horse model: its animator, a body drawn in the coat "Horse_00", a capsule of its own and the saddle, whose
// animator poses the rider.
void BuildHorseVisual(GameObject& root) {
    auto& animator = root.AddComponent<Animator>();
    animator.set_runtimeAnimatorController(Resources::Load<AnimatorController>("Horse/HorseAnimator"));
    auto& capsule = root.AddComponent<CapsuleCollider>();
    capsule.set_radius(kHorseRadius);
    capsule.set_height(kHorseHeight);
    capsule.set_center(Vector3(0, kHorseHeight * 0.5f, 0));
    auto& body = root.AddChild("HorseBody").AddComponent<SkinnedMeshRenderer>();
    body.localBounds = Bounds(Vector3(0, 1.1f, 0), Vector3(0.8f, 2.2f, 2.4f));
    body.set_sharedMaterial(Resources::Load<Material>("Horse/HorseMaterial"));
    GameObject& seat = root.AddChild("driverSeat");
    seat.transform().set_localPosition(Vector3(0, 1.45f, -0.1f));
    seat.AddComponent<Animator>().set_runtimeAnimatorController(
        Resources::Load<AnimatorController>("Characters/Generic/GenericAnimator"));
}

void AddSound(GameObject& root, const char* name, const char* clip, bool loop) {
    auto& source = root.AddChild(name).AddComponent<AudioSource>();
    source.set_clip(Resources::Load<AudioClip>(clip));
    source.loop = loop;
    source.playOnAwake = false;
}

// The hero's horse: the motor's capsule is its collider; the gallop loops while it runs.
void BuildHeroHorseBase(GameObject& root) {
    root.set_layer(ZTContext::Layers::Hero);
    auto& capsule = root.AddComponent<CharacterController>();
    capsule.set_radius(kHorseRadius);
    capsule.set_height(kHorseHeight);
    capsule.set_center(Vector3(0, kHorseHeight * 0.5f, 0));
    auto& motor = root.AddComponent<KinematicCharacterMotor>();
    motor.maxStableMoveSpeed = ZTConsts::HorseParams::BaseSpeed;
    motor.jumpUpSpeed = 8;
    AddSound(root, "AudioSteps", "Sounds/Sfx/Horse/HorseGallop", true);
    AddSound(root, "AudioArrived", "Sounds/Sfx/Horse/HorseArrived", false);
    auto& horse = root.AddComponent<HeroHorseController>();
    horse.Character = &motor;
    horse.AudioSteps = root.transform().Find("AudioSteps")->GetComponent<AudioSource>();
    horse.AudioArrived = root.transform().Find("AudioArrived")->GetComponent<AudioSource>();
}

// The led horse: its agent is sized as the horse and tuned when the horse is set up.
void BuildStdHorseBase(GameObject& root) {
    root.set_layer(ZTContext::Layers::Enemy);
    auto& agent = root.AddComponent<NavMeshAgent>();
    agent.radius = kHorseRadius;
    agent.height = kHorseHeight;
    root.AddComponent<StdHorseController>();
}

}  // namespace

KVL2_TEMPLATE("Horse/HorseVisual", BuildHorseVisual);
KVL2_TEMPLATE("Horse/HeroHorseBase", BuildHeroHorseBase);
KVL2_TEMPLATE("Horse/StdHorseBase", BuildStdHorseBase);

}  // namespace kvl

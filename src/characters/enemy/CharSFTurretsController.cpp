/*
 * Runs a rooted tower whose pivot alone turns. The family set-up registered at static
 * initialization finds the pivot and the death effect through SetupVisual and InitTurret. From
 * then on LookAt stores a target rotation and LateUpdate eases the pivot toward it, the two
 * sharing pivotTarget_ and the pending flag. Without a pivot both do nothing, so the tower still
 * runs but does not turn.
 */
#include "characters/enemy/CharSFTurretsController.h"

#include "core/consts/ZTConstsContent.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CharSFTurretsController);

namespace {
// The constant exists for its initializer: running the lambda at start-up is what registers the
// callback, and the returned true merely gives it a value.
const bool registered = [] {
    CharStatsHelper::RegisterFamilySetupVisual(ZTConsts::CharacterControllers::SFTurrets,
                                               [](CharBaseController& controller) {
                                                   if (auto* enemy = dynamic_cast<EnemyController*>(&controller))
                                                       CharSFTurretsController::SetupVisual(*enemy);
                                               });
    return true;
}();
}  // namespace

void CharSFTurretsController::SetupVisual(EnemyController& controller) {
    if (auto* turret = dynamic_cast<CharSFTurretsController*>(&controller)) turret->InitTurret();
}

// Without a visual the references stay as they were. Running it again hides a death effect that an
// earlier kill switched on.
void CharSFTurretsController::InitTurret() {
    if (!Visual) return;
    pivot = SceneObjectExtensions::FindByNameInParent(Visual.get(), "Pivot", true);
    deathEffect = SceneObjectExtensions::FindByNameInParent(Visual.get(), "DeathEffects", true);
    if (deathEffect) deathEffect->SetActive(false);
}

void CharSFTurretsController::Update() {
    EnemyController::Update();
    // Whatever the AI asked of the agent this frame, the tower stays where it stands.
    if (auto* agent = GetComponent<NavMeshAgent>()) agent->set_enabled(false);
    // The inherited ResumeAgentCoroutine switches the obstacle off, so it is put back here after
    // the base update.
    if (obstacle) obstacle->set_enabled(true);
}

void CharSFTurretsController::LateUpdate() {
    if (!pivot || !pivotTargetPending_) return;
    Transform& turning = pivot->transform();
    // The step is a share of the angle left: at a frame of 0.02 s the factor is 0.2, so a 90
    // degree turn has about 72 degrees to go after one frame. Within half a degree the turn counts
    // as done.
    turning.set_rotation(Quaternion::Lerp(turning.rotation(), pivotTarget_, Time::deltaTime() * 10));
    pivotTargetPending_ = Quaternion::Angle(turning.rotation(), pivotTarget_) > 0.5f;
}

void CharSFTurretsController::LookAt(Vector3 position) {
    if (!pivot) return;
    Vector3 direction = position - transform().position();
    direction.y = 0;
    // A position straight above or below leaves no horizontal direction to look along, so the
    // previous target rotation stays in force.
    if (direction == Vector3::zero) return;
    pivotTarget_ = Quaternion::LookRotation(direction);
    pivotTargetPending_ = true;
}

void CharSFTurretsController::Kill(bool isDisappear, bool isKilledByVehicle) {
    EnemyController::Kill(isDisappear, isKilledByVehicle);
    ShowDeathEffect();
}

void CharSFTurretsController::ShowDeathEffect() {
    if (deathEffect) deathEffect->SetActive(true);
}

}  // namespace kvl

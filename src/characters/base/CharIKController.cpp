/*
 * Steers the left-hand goal and the chest bone from the animator's IK callback. Init binds the
 * character, and a delayed routine then looks up the bones and records the chest's starting pose.
 * The hand needs only the binding and an active hand position, while the chest aim also waits for
 * that routine to succeed.
 */
#include "characters/base/CharIKController.h"

#include <exception>

#include "camera/controller/KVCameraController.h"
#include "characters/base/CharBaseController.h"
#include "core/helpers/LogHelper.h"
#include "engine/animation/Animator.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/DescribedFields.h"
#include "game/scene/GameScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CharIKController);
KVL2_DESCRIBED_FIELDS(CharIKController, fields) { fields.Field("armsRotation", &CharIKController::armsRotation); }

void CharIKController::Init(CharBaseController& parentVisual, bool useIKRotation) {
    ParentVisual = &parentVisual;
    isInitialized = true;
    isRotationsInizialized = false;
    isRotationDisabled = !useIKRotation;
    // On an inactive object the bone lookup is left to OnEnable.
    if (gameObject().activeInHierarchy()) StartRoutine(InitRotationParams());
}

void CharIKController::OnEnable() {
    Behaviour::OnEnable();
    // Init may have started the same routine already; whichever finishes second finds the bones
    // set and stops.
    StartRoutine(InitRotationParams());
}

Routine CharIKController::InitRotationParams() {
    co_await WaitForSeconds{0.8f};
    try {
        // The character may have gone or been deactivated during the wait, so it is checked only
        // now.
        if (!ParentVisual || !ParentVisual->gameObject().activeInHierarchy()) co_return;
        if (hips && spine && chest) co_return;
        Animator* main = ParentVisual->GetMainAnimator();
        if (!main) co_return;
        Transform* h = main->GetBoneTransform(HumanBodyBones::Hips);
        Transform* s = main->GetBoneTransform(HumanBodyBones::Spine);
        Transform* c = main->GetBoneTransform(HumanBodyBones::Chest);
        // The bones are stored all together or not at all, so the early exit above never meets a
        // partial set.
        if (!h || !s || !c) co_return;
        hips = h;
        spine = s;
        chest = c;
        // If the rig has another bone between hips and spine, the spine's direct parent is used as
        // hips.
        if (spine->parent() != hips.get()) hips = spine->parent();
        // Taken once as the base of the aim. Tilting this pose instead of the current one keeps
        // the pitch from adding up over successive passes.
        initialChestRotation = chest->localEulerAngles();
        isRotationsInizialized = true;
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error initializing IK params:") + e.what());
    }
}

Vector3 CharIKController::GetIKPosition(AvatarIKGoal goal) const {
    Animator* main = ParentVisual ? ParentVisual->mainAnimator.get() : nullptr;
    return main ? main->GetIKPosition(goal) : Vector3::zero;
}

void CharIKController::OnAnimatorIK(int) {
    // This also gates the chest aim: without an active hand position neither part runs.
    if (!isInitialized || !IsHandPositionActive) return;
    try {
        Animator* main = ParentVisual ? ParentVisual->mainAnimator.get() : nullptr;
        if (!main) return;
        if (handPosition) {
            // With the character at height 0, the hand point at 3 and a model scale of 2, the goal
            // lies at 1.5.
            Vector3 p = ParentVisual->transform().position();
            float s = ParentVisual->Visual ? ParentVisual->Visual->transform().localScale().y : 1.0f;
            if (s == 0) s = 1;
            // The hand point scales with the model; dividing the offset keeps the hand on it.
            main->SetIKPosition(AvatarIKGoal::LeftHand, p + (handPosition->position() - p) / s);
            main->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
        }
        if (!isRotationDisabled && IsCombat && isRotationsInizialized) UpdateAimRotation();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error on animator IK:") + e.what());
    }
}

float CharIKController::CameraPitch(Vector3 forward) {
    float pitch = Quaternion::LookRotation(forward).eulerAngles().x;
    // Moves a negative angle into the 0 to 360 range without changing the rotation: -20 becomes
    // 340.
    return pitch < 0 ? pitch + 360.0f : pitch;
}

void CharIKController::UpdateAimRotation() {
    if (!spine || !chest || !ParentVisual) return;
    GameScene* scene = GameScene::Instance.get();
    if (!scene || !scene->gameCamera) return;
    float p = CameraPitch(scene->gameCamera->transform().forward());
    // The sum may pass 360 harmlessly: 350 plus 15 turns the same way as 5.
    Quaternion a = Quaternion::AngleAxis(p + armsRotation, transform().right());
    Quaternion spineRotation = spine->rotation();
    // Expresses the world-space tilt in the spine's frame. Multiplied by the spine's rotation, the
    // result is the tilt applied to the spine and the chest's starting pose, so the chest pitches
    // about the character's right axis however the spine is turned.
    Quaternion local = Quaternion::Inverse(spineRotation) * a * spineRotation * Quaternion::Euler(initialChestRotation);
    if (Animator* main = ParentVisual->mainAnimator.get()) main->SetBoneLocalRotation(HumanBodyBones::Chest, local);
}

}  // namespace kvl

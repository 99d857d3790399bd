/*
 * Holds a rein midway between a rider's hands. Initialize looks up the hand bones once and Update
 * reads them each frame, so Initialize must run again after RiderAnimator changes.
 */
#include "vehicles/horses/IKReins.h"

#include "core/helpers/LogHelper.h"
#include "engine/animation/Animator.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(IKReins);
KVL2_DESCRIBED_FIELDS(IKReins, fields) {
    fields.Field("Rein", &IKReins::Rein)
        .Field("RiderAnimator", &IKReins::RiderAnimator)
        .Field("LocalStride_Mid", &IKReins::LocalStride_Mid)
        .Field("LocalStride_L", &IKReins::LocalStride_L)
        .Field("LocalStride_R", &IKReins::LocalStride_R);
}

void IKReins::Initialize() {
    Animator* rider = RiderAnimator.get();
    riderHand_L = rider ? rider->GetBoneTransform(HumanBodyBones::LeftHand) : nullptr;
    riderHand_R = rider ? rider->GetBoneTransform(HumanBodyBones::RightHand) : nullptr;
}

void IKReins::Update() {
    Transform* left = riderHand_L.get();
    Transform* right = riderHand_R.get();
    Transform* rein = Rein.get();
    // Before Initialize has found a left hand, or without a rein, there is nothing to place, so
    // this case passes without a log.
    if (!left || !rein) return;
    // A hand without its second child (a rig without finger bones) leaves the rein where it is.
    if (!right || left->childCount() < 2 || right->childCount() < 2) {
        // Update comes back here every frame, so the flag limits the error to one per component.
        if (!warnedHands_) LogHelper::LogDebugError("Rider hands without second children: the rein stays.", this);
        warnedHands_ = true;
        return;
    }
    // Hand points at (0, 1, 0.2) and (0.4, 1, 0.2) put the rein at (0.2, 1, 0.2).
    rein->set_position((left->GetChild(1).position() + right->GetChild(1).position()) * 0.5f);
}

}  // namespace kvl

#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace kvl {

class CharBaseController;
class Transform;
enum class AvatarIKGoal;

// Keeps a humanoid's left hand on its weapon during the IK pass and, for the hero in combat with a weapon
// that allows it, pitches the chest with the game camera so that the weapon aims where the camera looks.
class CharIKController : public Behaviour {
public:
    bool IsHandPositionActive = false;
    bool IsCombat = false;
    Ref<CharBaseController> ParentVisual;
    Ref<Transform> handPosition;
    Ref<Transform> hips, spine, chest;
    Vector3 initialChestRotation;
    float armsRotation = 0;  // extra pitch in degrees on top of the camera's
    bool isInitialized = false;
    bool isRotationsInizialized = false;
    bool isRotationDisabled = false;

    /// Binds the character; the chest aim only with useIKRotation.
    void Init(CharBaseController& parentVisual, bool useIKRotation);
    void SetHandPosition(Transform* point) { handPosition = point; }
    void SetHandPositionActive(bool isActive, bool isCombat) {
        IsHandPositionActive = isActive;
        IsCombat = isCombat;
    }
    /// The main state machine's stored goal position.
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    /// The IK pass of the main state machine: the hand goal and the chest aim.
    void OnAnimatorIK(int layerIndex) override;
    /// The chest bone's rotation for this pass: the authored pose tilted by the camera pitch.
    void UpdateAimRotation();
    /// The pitch in degrees (0 to 360) of a rotation looking along the direction.
    static float CameraPitch(Vector3 forward);
    void OnEnable() override;

private:
    Routine InitRotationParams();
};

}  // namespace kvl

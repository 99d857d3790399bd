#pragma once

#include "engine/math/Quaternion.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/widgets/Text.h"

namespace kvl {

// Shows the compass heading as a whole number of degrees.
class HUDCurrentDegrees : public Behaviour {
public:
    void Awake() override;
    void Update() override;

private:
    Ref<Text> text_;
};

// Holds its object's world rotation as it was on creation, whatever its parents do.
class HUDKeepRotation : public Behaviour {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<Transform> kept_;
    Quaternion rotation_ = Quaternion::identity;
};

}  // namespace kvl

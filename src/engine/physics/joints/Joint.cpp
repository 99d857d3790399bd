/*
 * Registers the five concrete joint types as components and reads the settings they share from a
 * JSON description.
 */
#include "engine/physics/joints/Joint.h"

#include "engine/physics/joints/CharacterJoint.h"
#include "engine/physics/joints/ConfigurableJoint.h"
#include "engine/physics/joints/FixedJoint.h"
#include "engine/physics/joints/HingeJoint.h"
#include "engine/physics/joints/SpringJoint.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FixedJoint);
KVL2_REGISTER_COMPONENT(HingeJoint);
KVL2_REGISTER_COMPONENT(SpringJoint);
KVL2_REGISTER_COMPONENT(CharacterJoint);
KVL2_REGISTER_COMPONENT(ConfigurableJoint);

// The joint classes add no override, so a key read here applies to all five. The results of Read
// are ignored, which leaves every setting optional.
void Joint::ApplyDescription(const nlohmann::json& p) {
    using description::Read;
    Read(p, "anchor", anchor);
    Read(p, "connectedAnchor", connectedAnchor);
    Read(p, "axis", axis);
    Read(p, "breakForce", breakForce);
    Read(p, "breakTorque", breakTorque);
    Read(p, "enableCollision", enableCollision);
}

}  // namespace kvl

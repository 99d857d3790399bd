/*
 * Copies a target's position plus an offset onto its own object, listed with the module only while
 * enabled.
 */
#include "engine/extras/floatingtext/FloatingTextFollower.h"

#include <nlohmann/json.hpp>

#include "engine/extras/floatingtext/FloatingTextModule.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FloatingTextFollower);

void FloatingTextFollower::Follow() {
    // Returning early leaves the object at its last position. Otherwise only the position is
    // written, so the object keeps its own rotation whatever the target does.
    if (!targetRenderer) return;
    transform().set_position(targetRenderer->transform().position() + worldOffset);
}

void FloatingTextFollower::ApplyDescription(const nlohmann::json& properties) {
    description::Read(properties, "worldOffset", worldOffset);
}

void FloatingTextFollower::OnEnable() { FloatingTextModule::Current().Add(*this); }
void FloatingTextFollower::OnDisable() { FloatingTextModule::Current().Remove(*this); }

}  // namespace kvl

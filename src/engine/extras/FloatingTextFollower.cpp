/*
 * Puts its object at the target renderer's position plus an offset whenever Follow is called, and
 * is listed with the floating text module while enabled.
 */
#include "engine/extras/FloatingTextFollower.h"

#include <nlohmann/json.hpp>

#include "engine/extras/FloatingTextModule.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(FloatingTextFollower);

void FloatingTextFollower::Follow() {
    // Without a target the object stays where it is.
    if (!targetRenderer) return;
    transform().set_position(targetRenderer->transform().position() + worldOffset);
}

void FloatingTextFollower::ApplyDescription(const nlohmann::json& properties) {
    if (description::Has(properties, "worldOffset")) {
        // Needs an array of at least three numbers; at() throws on a shorter one.
        const auto& o = description::At(properties, "worldOffset");
        worldOffset = Vector3(o.at(0).get<float>(), o.at(1).get<float>(), o.at(2).get<float>());
    }
}

void FloatingTextFollower::OnEnable() { FloatingTextModule::Current().Add(*this); }
void FloatingTextFollower::OnDisable() { FloatingTextModule::Current().Remove(*this); }

}  // namespace kvl

/*
 * Adds up frame time in Update and destroys the object on the frame that reaches DestroyTime.
 */
#include "world/components/DestroyTimed.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DestroyTimed);

void DestroyTimed::Update() {
    // Once the limit is reached this guard stops further counting, so Destroy is requested only
    // once.
    if (currentTime_ >= DestroyTime) return;
    currentTime_ += Time::deltaTime();
    if (currentTime_ >= DestroyTime) Destroy(&gameObject());
}

void DestroyTimed::ApplyDescription(const nlohmann::json& properties) {
    DestroyTime = properties.value("DestroyTime", DestroyTime);
}

}  // namespace kvl

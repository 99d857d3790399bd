/*
 * Times the return of a pooled object: each activation starts a fresh release through
 * PoolManagerExtensions, replacing the pending one.
 */
#include "world/components/DestroyFromPoolTimed.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "world/level/PoolManagerExtensions.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(DestroyFromPoolTimed);

void DestroyFromPoolTimed::Start() {
    hasStarted_ = true;
    ScheduleRelease();
}

void DestroyFromPoolTimed::OnEnable() {
    // On first activation OnEnable comes before Start, so the flag leaves that first scheduling to
    // Start.
    if (hasStarted_) ScheduleRelease();
}

void DestroyFromPoolTimed::ScheduleRelease() {
    // Cancelling first keeps at most one release pending.
    StopDestroy();
    destroyCoroutine_ = PoolManagerExtensions::DestroyFromPool(gameObject(), DestroyTime);
}

void DestroyFromPoolTimed::StopDestroy() {
    PoolManagerExtensions::StopRelease(destroyCoroutine_);
    destroyCoroutine_ = {};
}

void DestroyFromPoolTimed::ApplyDescription(const nlohmann::json& properties) {
    // Without the key, the current value stays.
    DestroyTime = properties.value("DestroyTime", DestroyTime);
}

}  // namespace kvl

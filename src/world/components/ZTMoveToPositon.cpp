/*
 * Waits out a delay, then steps the local position toward a target by at most speed times the
 * frame time. ApplyDescription has to run before Start for the axis flags to count, since Start
 * fills the unused axes of the target from the current position.
 */
#include "world/components/ZTMoveToPositon.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ZTMoveToPositon);

void ZTMoveToPositon::Start() {
    Vector3 at = transform().localPosition();
    if (!useX) positionTo.x = at.x;
    if (!useY) positionTo.y = at.y;
    if (!useZ) positionTo.z = at.z;
}

void ZTMoveToPositon::Update() {
    if (arrived_) return;
    currentDelay_ += Time::deltaTime();
    if (currentDelay_ >= delay)
        transform().set_localPosition(
            Vector3::MoveTowards(transform().localPosition(), positionTo, speed * Time::deltaTime()));
    // This test also runs during the delay, so an object placed within arriveDistance arrives
    // without moving. The comparison is strict, so arriveDistance must be above 0.
    if (Vector3::Distance(transform().localPosition(), positionTo) < arriveDistance) {
        arrived_ = true;
        if (dontDestroyOnArrival) Destroy(this);
    }
}

void ZTMoveToPositon::ApplyDescription(const nlohmann::json& properties) {
    delay = properties.value("delay", delay);
    speed = properties.value("speed", speed);
    arriveDistance = properties.value("arriveDistance", arriveDistance);
    dontDestroyOnArrival = properties.value("dontDestroyOnArrival", dontDestroyOnArrival);
    useX = properties.value("useX", useX);
    useY = properties.value("useY", useY);
    useZ = properties.value("useZ", useZ);
    // An array of another length leaves the target as it was.
    if (auto it = properties.find("positionTo"); it != properties.end() && it->is_array() && it->size() == 3)
        positionTo = Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
}

}  // namespace kvl

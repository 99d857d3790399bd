/*
 * Registers the stop zone and the vehicle waypoint as components and describes the zone's fields
 * by name.
 */
#include "vehicles/WaitZone.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"
#include "vehicles/Waypoints.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(WaitZone);
KVL2_DESCRIBED_FIELDS(WaitZone, fields) {
    // The key "CanPass" stands for the member canPass, since CanPass in the class is the method
    // that reads it.
    fields.Enum("type", &WaitZone::type, EnumTraits<ZTConsts::TrafficTypes>::entries)
        .Field("opposite", &WaitZone::opposite)
        .Field("CanPass", &WaitZone::canPass);
}
KVL2_REGISTER_COMPONENT(VehicleWaypoint);

}  // namespace kvl

#include "vehicles/WaitZone.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"
#include "vehicles/Waypoints.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(WaitZone);
// The traffic type keeps its default (pedestrian) in descriptions until described fields read enumerations.
KVL2_DESCRIBED_FIELDS(WaitZone, fields) {
    fields.Field("opposite", &WaitZone::opposite).Field("CanPass", &WaitZone::canPass);
}
KVL2_REGISTER_COMPONENT(VehicleWaypoint);
KVL2_REGISTER_COMPONENT(HorseWaypoint);

}  // namespace kvl

/*
 * Gives a horse's waypoint its number and snaps it onto the navigation mesh.
 */
#include "core/helpers/LogHelper.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/scene/DescribedFields.h"
#include "vehicles/ai/Waypoints.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HorseWaypoint);
KVL2_DESCRIBED_FIELDS(HorseWaypoint, fields) { fields.Field("WaypointNum", &HorseWaypoint::WaypointNum); }

void HorseWaypoint::Init(std::int32_t waypointNum) {
    WaypointNum = waypointNum;
    NavMeshHit hit;
    // The search reaches 20 units from the current position over all areas; when it finds nothing,
    // the waypoint stays put and only a log line tells.
    if (NavMesh::SamplePosition(transform().position(), hit, 20.0f, NavMesh::AllAreas))
        transform().set_position(hit.position);
    else
        LogHelper::LogDebug("Cannot find waypoint position on navmesh", this);
}

}  // namespace kvl

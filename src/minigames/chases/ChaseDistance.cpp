#include "minigames/chases/ChaseDistance.h"

#include "core/helpers/ZTHelper.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshTypes.h"

namespace kvl {

float ChaseDistance::Between(const Vector3& from, const Vector3& to) {
    NavMeshPath path;
    // A partial path stops short of an end that is walled off: its length would make a runaway look near.
    if (ZTHelper::GetPath(path, from, to, NavMesh::AllAreas) && path.status() == NavMeshPathStatus::PathComplete)
        return ZTHelper::GetPathLength(path);
    return Vector3::Distance(from, to);
}

}  // namespace kvl

#include "devtools/testenv/TestNavMeshSample.h"

#include <sstream>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TestNavMeshSample);

void TestNavMeshSample::Awake() {
    const Vector3 original = transform().position();
    NavMeshHit hit;
    const bool found = NavMesh::SamplePosition(original, hit, MaxDistance, ZTContext::NavMeshAreas::AllAreas);
    if (found) transform().set_position(hit.position);
    std::ostringstream line;
    line << gameObject().name() << " / 1 - Original position: " << original.ToString()
         << "  New position: " << transform().position().ToString() << "  Distance:" << (found ? hit.distance : 0.0f)
         << " Sample result: " << (found ? "True" : "False");
    LogHelper::LogDebug(line.str(), this);
}

}  // namespace kvl

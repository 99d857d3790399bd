// The level's fixed geometry as navigation sources: enabled solid colliders on active objects that are
// marked static and have no body above them, each as its world triangles.
#include "engine/navigation/NavMesh.h"
#include "engine/object/GameObject.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace kvl {

namespace {

void CollectStaticColliders(std::vector<NavMeshBuildSource>& sources, std::vector<NavMeshAreaVolume>&) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return;
    for (Collider* collider : world->StaticColliders(-1)) {
        if (!collider->gameObject().isStatic()) continue;
        NavMeshBuildSource source;
        collider->AppendWorldTriangles(source.vertices, source.indices);
        source.object = &collider->gameObject();
        sources.push_back(std::move(source));
    }
}

[[maybe_unused]] const int registration = NavMesh::AddSourceCollector(CollectStaticColliders);

}  // namespace

}  // namespace kvl

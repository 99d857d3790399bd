#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/RaycastHit.h"

namespace kvl {

class GameObject;
class Mesh;
class PhysicMaterial;
class PhysicsWorld;
class Rigidbody;

/// The geometry of a collider in its object's space, before the object's scale; what the physics world
/// builds its shapes from.
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule, ConvexMesh, TriangleMesh, Terrain };
    Kind kind = Kind::None;
    Vector3 center;                          // offset in the object's space
    Vector3 size;                            // box: full size
    float radius = 0;                        // sphere, capsule
    float height = 0;                        // capsule: full height, caps included
    int direction = 1;                       // capsule: 0 x, 1 y, 2 z
    std::shared_ptr<const Mesh> mesh;        // meshes
    std::vector<float> heights;              // terrain: rows of heights, row-major
    int rows = 0, columns = 0;               // terrain samples along z and x
    Vector3 terrainSize = Vector3(1, 1, 1);  // terrain: extent along x, the height scale, extent along z
};

// A shape that takes part in physics: collisions, triggers and queries. It joins the scene's physics world
// when enabled and active, leaves it when disabled, deactivated or destroyed, and keeps its physics id (the
// order of first enabling) for its whole life. Its layer is its object's.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    /// Whether the collider is switched on.
    bool enabled() const { return enabled_; }
    /// Switches the collider on or off; a pair it is part of ends at the next step.
    void set_enabled(bool value);
    bool isEnabled() const override { return enabled_; }
    /// Whether the collider only reports overlaps (a trigger) instead of colliding.
    bool isTrigger() const { return isTrigger_; }
    /// Makes the collider a trigger or a solid one.
    void set_isTrigger(bool value);
    /// The body the collider moves with: the nearest body on its object or an ancestor, or null.
    Rigidbody* attachedRigidbody() const;
    /// The world box around the collider.
    Bounds bounds() const;
    /// The material shared with other colliders, or null (the default material).
    std::shared_ptr<const PhysicMaterial> sharedMaterial() const { return sharedMaterial_; }
    /// Shares a material.
    void set_sharedMaterial(std::shared_ptr<const PhysicMaterial> material);
    /// The collider's own material, copied from the shared one on first access.
    std::shared_ptr<PhysicMaterial> material();
    /// The point of the collider nearest a world point (the point itself when inside).
    Vector3 ClosestPoint(Vector3 position) const;
    /// Casts a ray against this collider only.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    /// The physics id: the order in which colliders first entered the world (0 before that).
    int physicsId() const { return physicsId_; }
    /// Whether the collider is a terrain.
    virtual bool IsTerrain() const { return false; }

    /// The collider's geometry in its object's space.
    virtual ColliderShape shape() const = 0;
    /// Appends the collider's surface in world space (three indices per triangle).
    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ApplyDescription(const nlohmann::json& properties) override;

    /// Notes a swept move just made (a motor's Move): where the object was and its pose version before it.
    /// The next sync sweeps from there against triggers instead of teleporting.
    void RecordSweptMove(Vector3 fromPosition, Quaternion fromRotation, std::uint64_t versionBefore);
    /// Sets how the physics reads the mesh bounds of an object for auto-fit (the render module provides it).
    static void SetMeshBoundsSource(bool (*source)(const GameObject& object, Bounds& bounds));

protected:
    /// Marks the shape as changed: the world rebuilds it at its next sync.
    void ShapeChanged();
    /// The mesh bounds of the collider's object, when it has a mesh to fit.
    bool MeshBounds(Bounds& bounds) const;

private:
    friend class PhysicsWorld;
    PhysicsWorld* World() const;
    // Whether the pose still ends where the last swept move left it: nothing but rotations written since,
    // anywhere up the chain of parents (a turn to face the walk is no teleport).
    bool SweepEndHolds() const;

    bool enabled_ = true;
    bool isTrigger_ = false;
    std::shared_ptr<const PhysicMaterial> sharedMaterial_;
    std::shared_ptr<PhysicMaterial> ownMaterial_;
    int physicsId_ = 0;
    void* record_ = nullptr;  // the world's record while in the world
    bool sweepPending_ = false;
    Vector3 sweepFromPosition_;
    Quaternion sweepFromRotation_;
    std::uint64_t sweepVersion_ = 0;
    Vector3 sweepEndPosition_;
    std::vector<std::pair<std::int64_t, Vector3>> sweepEndChain_;  // each transform up the chain, local position
};

}  // namespace kvl

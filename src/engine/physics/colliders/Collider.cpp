/*
 * Links a collider's settings to the physics world and answers geometric questions about it.
 * Enabling adds the collider to the current world, disabling and destruction remove it, and
 * changes in between are reported only while the world holds a record for it. Closest points and
 * triangles are worked out here from shape() and the transform, while ray casts go to the world
 * and bounds ask it first. Swept moves are noted with their start and end, so that the world can
 * later check whether the pose still ends where the sweep left it.
 */
#include "engine/physics/colliders/Collider.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/PhysicMaterial.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Resources.h"

namespace kvl {

namespace {
// Shared by all colliders. While it is null, MeshBounds returns false and shapes keep the sizes
// they have.
bool (*meshBoundsSource)(const GameObject&, Bounds&) = nullptr;
}

// A copy keeps the settings and the material, never the world's record or the id.
Collider::Collider(const Collider& other)
    : Component(other),
      enabled_(other.enabled_),
      isTrigger_(other.isTrigger_),
      sharedMaterial_(other.sharedMaterial_),
      ownMaterial_(other.ownMaterial_) {}

// Removes the collider if the world still has a record of it, so that no record outlives its
// object. A copy starts without a record and skips this.
Collider::~Collider() {
    if (record_)
        if (PhysicsWorld* w = World()) w->RemoveCollider(*this);
}

PhysicsWorld* Collider::World() const { return PhysicsWorld::Current(); }

void Collider::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Runs after the field is written, so isEnabled() already gives the new value during the
    // refresh.
    RefreshEnabledState();
}

void Collider::set_isTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

namespace {
// The first body on the object, the one GetComponent<Rigidbody> finds: the body's class is final, so the exact type
// tells, without a cast through the class tree of every component above a collider (asked whenever a tree changed,
// thousands of times a frame in a busy location).
static_assert(std::is_final_v<Rigidbody>);
Rigidbody* BodyOn(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (!c) continue;
        const Component& component = *c;
        if (typeid(component) == typeid(Rigidbody)) return static_cast<Rigidbody*>(c.get());
    }
    return nullptr;
}
}  // namespace

// Starts at the collider's own object, so a body there wins over one on a parent. The result is
// not cached: each call walks the tree again.
Rigidbody* Collider::attachedRigidbody() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (Rigidbody* rb = BodyOn(*o)) return rb;
    return nullptr;
}

Bounds Collider::bounds() const {
    Bounds b;
    // The world's own answer comes first; the estimate below serves when there is no world or it
    // has no box for this collider.
    if (PhysicsWorld* w = World(); w && w->ColliderBounds(*this, b)) return b;
    // Outside the world: the shape's box moved by the transform, roughly.
    ColliderShape s = shape();
    Vector3 centre = transform().TransformPoint(s.center);
    Vector3 extents = Vector3::Scale(
        s.kind == ColliderShape::Kind::Box ? s.size * 0.5f : Vector3(s.radius, s.height * 0.5f, s.radius),
        transform().lossyScale());
    return Bounds(centre, extents * 2.0f);
}

void Collider::set_sharedMaterial(std::shared_ptr<const PhysicMaterial> material) {
    sharedMaterial_ = std::move(material);
    // Drops the private copy, so the next material() call copies the newly shared material.
    ownMaterial_.reset();
}

// The first call makes a private copy, or a default material when none is shared. The copy also
// becomes the shared material, so sharedMaterial() then returns the same object. Its path is built
// before that switch, while the source's path can still be read.
std::shared_ptr<PhysicMaterial> Collider::material() {
    if (!ownMaterial_) {
        ownMaterial_ =
            sharedMaterial_ ? std::make_shared<PhysicMaterial>(*sharedMaterial_) : std::make_shared<PhysicMaterial>();
        ownMaterial_->path = (sharedMaterial_ ? sharedMaterial_->path : std::string("Default")) + " (Instance)";
        sharedMaterial_ = ownMaterial_;
    }
    return ownMaterial_;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    ColliderShape s = shape();
    const Transform& t = transform();
    Vector3 scale = t.lossyScale();
    Vector3 centre = t.TransformPoint(s.center);
    Quaternion rot = t.rotation();
    // Into the unscaled, unrotated frame around the shape's centre; each case applies the scale to
    // the sizes instead.
    Vector3 local = Quaternion::Inverse(rot) * (position - centre);
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 h = Vector3::Scale(s.size, scale) * 0.5f;
            // A mirrored object has a negative scale, and std::clamp needs its lower limit not to
            // exceed the upper one.
            h = Vector3(std::fabs(h.x), std::fabs(h.y), std::fabs(h.z));
            Vector3 q(std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z));
            return centre + rot * q;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere stays a sphere under uneven scale: scale (1, 3, 2) makes radius 0.5 into
            // 1.5.
            float r = s.radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
            if (local.magnitude() <= r) return position;
            return centre + rot * (local.normalized() * r);
        }
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(s.direction, 0, 2);
            float rs = 0;
            for (int i = 0; i < 3; ++i)
                if (i != axis) rs = std::max(rs, std::fabs(scale[i]));
            float r = s.radius * rs;
            // Half the length of the segment between the cap centres. Radius 0.5 and height 2 at
            // scale 1 give 0.5, so local point (3, 0.2, 0) on a y capsule has (0, 0.2, 0) as
            // nearest axis point and (0.5, 0.2, 0) as result. A height below the diameter gives 0,
            // a sphere.
            float half = std::max(0.0f, s.height * std::fabs(scale[axis]) * 0.5f - r);
            Vector3 onAxis = Vector3::zero;
            onAxis[axis] = std::clamp(local[axis], -half, half);
            Vector3 away = local - onAxis;
            if (away.magnitude() <= r) return position;
            return centre + rot * (onAxis + away.normalized() * r);
        }
        default:
            // Meshes and terrain are answered with their world box, not their surface.
            return bounds().ClosestPoint(position);
    }
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    PhysicsWorld* w = World();
    // Without a world this is a miss, and the hit is left untouched.
    return w && w->RaycastCollider(*this, ray.origin, ray.direction, maxDistance, hit);
}

namespace {

void AppendMesh(const Mesh& mesh, const Transform& t, Vector3 offset, Vector3 scale, std::vector<Vector3>& vertices,
                std::vector<int>& triangles) {
    // The caller's lists may already hold other colliders. With 8 vertices present, mesh index 0
    // becomes 8.
    int base = static_cast<int>(vertices.size());
    for (const Vector3& v : mesh.vertices) vertices.push_back(t.TransformPoint(offset + Vector3::Scale(v, scale)));
    for (int i : mesh.triangles) triangles.push_back(base + i);
}

}  // namespace

void Collider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
    ColliderShape s = shape();
    const Transform& t = transform();
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            AppendMesh(*Mesh::CreatePrimitive("Cube"), t, s.center, s.size, vertices, triangles);
            break;
        case ColliderShape::Kind::Sphere:
            AppendMesh(*Mesh::CreatePrimitive("Sphere"), t, s.center, Vector3::one * (2 * s.radius), vertices,
                       triangles);
            break;
        case ColliderShape::Kind::Capsule: {
            // The unit capsule is 2 high along y; stretch it to the collider's proportions.
            Vector3 scale(2 * s.radius, s.height * 0.5f, 2 * s.radius);
            // The scale is applied after the vertices below are turned, so the long factor belongs
            // on the final axis.
            if (s.direction == 0) scale = Vector3(s.height * 0.5f, 2 * s.radius, 2 * s.radius);
            if (s.direction == 2) scale = Vector3(2 * s.radius, 2 * s.radius, s.height * 0.5f);
            auto mesh = Mesh::CreatePrimitive("Capsule");
            if (s.direction != 1)
                for (Vector3& v : mesh->vertices)
                    v = s.direction == 0 ? Vector3(v.y, v.x, v.z) : Vector3(v.x, v.z, v.y);
            AppendMesh(*mesh, t, s.center, scale, vertices, triangles);
            break;
        }
        case ColliderShape::Kind::ConvexMesh:
        case ColliderShape::Kind::TriangleMesh:
            if (s.mesh) AppendMesh(*s.mesh, t, s.center, Vector3::one, vertices, triangles);
            break;
        case ColliderShape::Kind::Terrain: {
            // A grid needs two samples each way; one alone would divide by zero in the spacing
            // below.
            if (s.rows < 2 || s.columns < 2) break;
            int base = static_cast<int>(vertices.size());
            float dx = s.terrainSize.x / static_cast<float>(s.columns - 1);
            float dz = s.terrainSize.z / static_cast<float>(s.rows - 1);
            for (int r = 0; r < s.rows; ++r)
                for (int c = 0; c < s.columns; ++c)
                    vertices.push_back(
                        t.TransformPoint(Vector3(c * dx, s.heights[r * s.columns + c] * s.terrainSize.y, r * dz)));
            for (int r = 0; r + 1 < s.rows; ++r)
                for (int c = 0; c + 1 < s.columns; ++c) {
                    // Corners of one cell: a and b in this row, d and e in the next. With 3
                    // columns and base 0, the first cell has 0, 1, 3, 4 and yields triangles 0, 3,
                    // 1 and 1, 3, 4.
                    int a = base + r * s.columns + c, b = a + 1, d = a + s.columns, e = d + 1;
                    triangles.insert(triangles.end(), {a, d, b, b, d, e});
                }
            break;
        }
        case ColliderShape::Kind::None:
            break;
    }
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = World()) w->AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = World()) w->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* w = World()) {
        w->RemoveCollider(*this);
        w->ColliderDestroyed(*this);
    }
}

void Collider::ApplyDescription(const nlohmann::json& p) {
    bool flag = enabled_;
    if (description::Read(p, "enabled", flag)) set_enabled(flag);
    flag = isTrigger_;
    if (description::Read(p, "isTrigger", flag)) set_isTrigger(flag);
    if (description::Has(p, "sharedMaterial") || description::Has(p, "material")) {
        // When both keys are present, sharedMaterial wins.
        std::string path = description::Value(p, "sharedMaterial", description::Value(p, "material", std::string()));
        auto material = Resources::Load<PhysicMaterial>(path);
        // A failed load is only logged: the collider then goes on with no shared material, which
        // means the default one.
        if (!material) Debug::LogError("No physic material '" + path + "'", this);
        set_sharedMaterial(material);
    }
}

void Collider::RecordSweptMove(Vector3 fromPosition, Quaternion fromRotation, std::uint64_t versionBefore) {
    // Moves in a row sweep from the first one's start; a teleport between them starts afresh, a turn does not.
    bool continues = sweepVersion_ == versionBefore || sweepEndPosition_ == fromPosition;
    // Moves from 0 to 1 and from 1 to 2 keep 0 as the start. If the object was placed at 10 in
    // between, the start becomes 10.
    if (!sweepPending_ || !continues) {
        sweepFromPosition_ = fromPosition;
        sweepFromRotation_ = fromRotation;
    }
    sweepPending_ = true;
    const Transform& t = transform();
    sweepVersion_ = t.poseVersion();
    sweepEndPosition_ = t.position();
    sweepEndChain_.clear();
    // Local positions are kept because turning a parent shifts a child's world position but not
    // its local one. Ids show whether the chain still has the same transforms.
    for (const Transform* up = &t; up; up = up->parent())
        sweepEndChain_.emplace_back(up->GetInstanceID(), up->localPosition());
}

bool Collider::SweepEndHolds() const {
    // An unchanged version means an unchanged pose, which spares the walk up the chain.
    if (transform().poseVersion() == sweepVersion_) return true;
    std::size_t i = 0;
    for (const Transform* up = &transform(); up; up = up->parent(), ++i)
        if (i >= sweepEndChain_.size() || sweepEndChain_[i].first != up->GetInstanceID() ||
            sweepEndChain_[i].second != up->localPosition())
            return false;
    // Catches a chain that got shorter: three transforms recorded but two walked means a parent
    // was removed.
    return i == sweepEndChain_.size();
}

void Collider::SetMeshBoundsSource(bool (*source)(const GameObject&, Bounds&)) { meshBoundsSource = source; }

void Collider::ShapeChanged() {
    // Outside the world there is nothing to rebuild; shape() reads the current fields whenever it
    // is called.
    if (record_)
        if (PhysicsWorld* w = World()) w->ColliderShapeChanged(*this);
}

bool Collider::MeshBounds(Bounds& bounds) const { return meshBoundsSource && meshBoundsSource(gameObject(), bounds); }

}  // namespace kvl

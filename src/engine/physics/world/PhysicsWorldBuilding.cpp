/*
 * Turns collider components into Bullet shapes and decides which Bullet object carries each one.
 * Rehome sends the colliders whose place may have changed through RehomeCollider, which puts a
 * solid collider under a body into that body's list of children and gives triggers, controllers
 * and bodiless colliders an object of their own. BuildShape makes the shape in both cases, with
 * the transform's scale baked in. RebuildCompound then joins a body's children around its centre
 * of mass and calls ApplyBodySettings before the body enters the world again. The records own
 * shapes, mesh data and objects that Bullet holds by raw pointer, so links are undone before
 * anything is freed.
 */
#include "engine/physics/world/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/object/Parenting.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Mesh.h"

namespace kvl {

// Half extents are raised to at least 1e-4, so a flat box keeps some thickness. The margin follows
// the thinnest side: half extents of 0.5, 0.5 and 0.1 give 0.02, while a unit cube reaches the cap
// of 0.04.
std::unique_ptr<btBoxShape> MakeBoxShape(btVector3 half) {
    half.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
    auto box = std::make_unique<btBoxShape>(half);
    box->setMargin(std::min(0.04f, 0.2f * half[half.minAxis()]));
    return box;
}

// Builds the shape from the collider's current description and absolute scale. The record's body
// and isTrigger must already be set, as they decide whether a mesh becomes a hull.
void PhysicsWorld::Impl::BuildShape(ColliderRec& rec) {
    Collider& c = *rec.collider;
    rec.desc = c.shape();
    Vector3 scale = Abs(c.transform().lossyScale());
    rec.scale = scale;
    rec.triangles.reset();
    rec.heights.clear();
    rec.convex = false;
    const ColliderShape& d = rec.desc;
    std::unique_ptr<btCollisionShape> shape;
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            shape = MakeBoxShape(ToBt(Vector3::Scale(Abs(d.size), scale) * 0.5f));
            rec.convex = true;
            break;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest axis scale counts: radius 0.5 under
            // scale (1, 2, 3) becomes 1.5.
            float s = std::max({scale.x, scale.y, scale.z});
            shape = std::make_unique<btSphereShape>(std::max(1e-4f, std::fabs(d.radius) * s));
            rec.convex = true;
            break;
        }
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(d.direction, 0, 2);
            float axisScale = scale[axis];
            float radiusScale = 0;
            for (int i = 0; i < 3; ++i)
                if (i != axis) radiusScale = std::max(radiusScale, scale[i]);
            float r = std::max(1e-4f, std::fabs(d.radius) * radiusScale);
            // The collider's height includes both caps, while Bullet wants only the part between
            // them. Height 2 with radius 0.5 leaves 1; height 0.5 with the same radius is held at
            // 0, which makes a sphere.
            float cylinder = std::max(0.0f, std::fabs(d.height) * axisScale - 2 * r);
            if (axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 2)
                shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else
                shape = std::make_unique<btCapsuleShape>(r, cylinder);
            rec.convex = true;
            break;
        }
        case ColliderShape::Kind::ConvexMesh:
        case ColliderShape::Kind::TriangleMesh: {
            if (!d.mesh || d.mesh->triangles.empty()) break;
            // Triangle meshes stay exact only for solid colliders outside a body's compound. A
            // trigger without a body becomes a hull too, but without the error below.
            bool convex = d.kind == ColliderShape::Kind::ConvexMesh || rec.body || rec.isTrigger;
            if (d.kind == ColliderShape::Kind::TriangleMesh && convex && c.attachedRigidbody())
                Debug::LogError("A non-convex mesh collider on a moving body is treated as convex", &c);
            if (convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                // The false puts off the box update for each point; recalcLocalAabb does it once
                // for all of them.
                for (const Vector3& v : d.mesh->vertices) hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
                hull->recalcLocalAabb();
                hull->setMargin(0.01f);
                shape = std::move(hull);
                rec.convex = true;
            } else {
                // Bullet's mesh shape refers to this triangle data without copying it, so the
                // record has to keep it as long as the shape lives.
                rec.triangles = std::make_unique<btTriangleMesh>();
                const auto& v = d.mesh->vertices;
                const auto& t = d.mesh->triangles;
                // One or two indices left over after the last full triangle are ignored.
                for (std::size_t i = 0; i + 2 < t.size(); i += 3)
                    rec.triangles->addTriangle(ToBt(Vector3::Scale(v[t[i]], scale)),
                                               ToBt(Vector3::Scale(v[t[i + 1]], scale)),
                                               ToBt(Vector3::Scale(v[t[i + 2]], scale)), false);
                shape = std::make_unique<btBvhTriangleMeshShape>(rec.triangles.get(), true);
            }
            break;
        }
        case ColliderShape::Kind::Terrain: {
            if (d.rows < 2 || d.columns < 2 || static_cast<int>(d.heights.size()) < d.rows * d.columns) break;
            // The height field reads its samples through a raw pointer, so it gets the record's
            // own copy rather than the description's.
            rec.heights = d.heights;
            auto [lo, hi] = std::minmax_element(rec.heights.begin(), rec.heights.end());
            auto field = std::make_unique<btHeightfieldTerrainShape>(d.columns, d.rows, rec.heights.data(), 1.0f, *lo,
                                                                     *hi, 1, PHY_FLOAT, false);
            // Samples lie one unit apart before scaling, and n samples span n - 1 cells: 101
            // columns over a width of 100 at scale 1 give a spacing of 1. Heights are multiplied
            // by the terrain's vertical size.
            field->setLocalScaling(btVector3(d.terrainSize.x * scale.x / static_cast<float>(d.columns - 1),
                                             d.terrainSize.y * scale.y,
                                             d.terrainSize.z * scale.z / static_cast<float>(d.rows - 1)));
            shape = std::move(field);
            break;
        }
        case ColliderShape::Kind::None:
            break;
    }
    // A missing or empty mesh, a terrain with too few samples and the kind None end here. The
    // empty shape spares later code a null check, and convex stays false, so the pair tests never
    // cast it to a convex shape.
    if (!shape) shape = std::make_unique<btEmptyShape>();
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 extent = hi - lo;
    // Half the thinnest side of the shape's local box: sides of 2, 1 and 4 give 0.5.
    rec.sweepReach = 0.5f * extent[extent.minAxis()];
    shape->setUserPointer(&rec);
    shape->setUserIndex(rec.id);
    rec.shape = std::move(shape);
    rec.shapeDirty = false;
    // Stored touch verdicts remember this number, so a rebuilt shape forces a new distance test
    // even when no pose has changed.
    ++rec.shapeGeneration;
}

// Gives a collider its own Bullet object: kinematic for a controller, static otherwise. The shape
// must have been built first.
void PhysicsWorld::Impl::AddOwnObject(ColliderRec& rec) {
    auto obj = std::make_unique<btCollisionObject>();
    obj->setUserPointer(&rec);
    obj->setUserIndex(kColliderObject);
    obj->setCollisionShape(rec.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (rec.isController) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    // This flag makes the pair filter note the object's pairs as trigger candidates instead of
    // letting Bullet create contacts for them.
    if (rec.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    if (rec.isController) obj->setActivationState(DISABLE_DEACTIVATION);
    rec.object = std::move(obj);
    rec.version = ~0ull;  // placed at the next sync
    // Placed before it joins, because Bullet computes the broadphase box from the pose the object
    // has when it is added.
    SyncCollider(rec);
    world.addCollisionObject(rec.object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    if (rec.isTrigger) {
        // The broadphase handle exists only once the object is in the world. Its box is copied
        // into the trigger tree, which RefreshTriggerTree later brings up to date.
        auto* proxy = static_cast<btDbvtProxy*>(rec.object->getBroadphaseHandle());
        rec.triggerLeaf = triggerTree.insert(proxy->leaf->volume, &rec);
        ownTriggers.push_back(&rec);
    }
}

// Does nothing for a collider without an object of its own, so callers need not check.
void PhysicsWorld::Impl::RemoveOwnObject(ColliderRec& rec) {
    if (!rec.object) return;
    if (rec.triggerLeaf) {
        triggerTree.remove(rec.triggerLeaf);
        rec.triggerLeaf = nullptr;
        std::erase(ownTriggers, &rec);
    }
    // Candidate pairs hold raw object pointers that the trigger collection reads, so they have to
    // go before the object is freed.
    ForgetCandidates(rec.object.get());
    world.removeCollisionObject(rec.object.get());
    rec.object.reset();
}

// Puts each collider where it belongs: into the compound of the body it moves with (solid ones), or into an
// object of its own.
void PhysicsWorld::Impl::Rehome() {
    homesDirty = false;
    const std::uint64_t parenting = Parenting::Version();
    if (allHomesDirty) {
        for (auto& owned : colliders) RehomeCollider(*owned);
    } else {
        // The same work as a walk over every collider, which would find the others placed: in id order. Once
        // objects changed parents, the colliders whose lineage moved join those noted, as their bodies may have
        // changed; the others keep the body they were placed with.
        auto byId = [](ColliderRec* a, ColliderRec* b) { return a->id < b->id; };
        std::sort(unhomed.begin(), unhomed.end(), byId);
        unhomed.erase(std::unique(unhomed.begin(), unhomed.end()), unhomed.end());
        if (parenting != homedParentingVersion) {
            std::size_t noted = unhomed.size();
            for (auto& owned : colliders)
                if (owned->homeLineage != owned->collider->gameObject().lineageVersion())
                    unhomed.push_back(owned.get());
            // The merge needs both halves in id order: the first was sorted above, the second
            // relies on the collider list being in that order. A collider both noted and moved to
            // another parent now appears twice, side by side, and the next line drops the copy.
            std::inplace_merge(unhomed.begin(), unhomed.begin() + static_cast<std::ptrdiff_t>(noted), unhomed.end(),
                               byId);
            unhomed.erase(std::unique(unhomed.begin(), unhomed.end()), unhomed.end());
        }
        for (ColliderRec* rec : unhomed) RehomeCollider(*rec);
    }
    allHomesDirty = false;
    unhomed.clear();
    homedParentingVersion = parenting;
    // Counts the colliders that have an object of their own yet sit below a body, such as triggers
    // on a moving object.
    riders = static_cast<std::size_t>(std::count_if(colliders.begin(), colliders.end(),
                                                    [](const auto& rec) { return rec->object && rec->ridesBody; }));
}

// Looks up the body above a collider only when the object's lineage version has changed, and
// otherwise returns the one found last time.
Rigidbody* PhysicsWorld::Impl::AttachedBody(ColliderRec& rec) {
    const std::uint64_t lineage = rec.collider->gameObject().lineageVersion();
    if (rec.homeLineage != lineage) {
        rec.homeLineage = lineage;
        rec.homeBody = rec.collider->attachedRigidbody();
    }
    return rec.homeBody.get();
}

void PhysicsWorld::Impl::RehomeCollider(ColliderRec& rec) {
    Collider& c = *rec.collider;
    Rigidbody* rb = AttachedBody(rec);
    rec.ridesBody = rb != nullptr;  // the nearest body above, in the world or not: none means none at all
    BodyRec* target = rb ? Rec(*rb) : nullptr;
    // Set before the target is cleared below: a trigger or controller stays out of the compound
    // but still knows its body, which CanPairTrigger needs to tell whether a pair can move.
    rec.attached = target ? rb : nullptr;
    bool trigger = c.isTrigger();
    if (trigger || rec.isController) target = nullptr;
    // A compound child is in place when its body is the same, an own object when its trigger flag
    // still matches. A solid collider switched to a trigger fails this and is placed anew.
    bool placed = target ? rec.body == target : (rec.object != nullptr && rec.isTrigger == trigger);
    if (placed) return;
    if (rec.body) {
        // The body must let go of the shape before it is rebuilt below.
        BodyRec* old = rec.body;
        std::erase(old->children, &rec);
        rec.body = nullptr;
        RebuildCompound(*old);
    }
    RemoveOwnObject(rec);
    // The count changes only when the flag flips, and the trigger collection skips its candidates
    // while it is zero. The flag must be current before BuildShape chooses between hull and
    // triangles.
    if (rec.isTrigger != trigger) {
        triggerCount += trigger ? 1 : -1;
        rec.isTrigger = trigger;
    }
    rec.shapeDirty = true;
    if (target) {
        rec.body = target;
        // Children stay in ascending id whatever order they join in.
        auto at = std::lower_bound(target->children.begin(), target->children.end(), &rec,
                                   [](ColliderRec* x, ColliderRec* y) { return x->id < y->id; });
        target->children.insert(at, &rec);
        // The compound is only marked here, so several colliders joining one body can share a
        // rebuild.
        target->compoundDirty = true;
        BuildShape(rec);
    } else {
        BuildShape(rec);
        AddOwnObject(rec);
    }
}

// Copies the component's settings to the Bullet body. The collision shape must be set already, as
// inertia and sweep sizes are measured from it.
void PhysicsWorld::Impl::ApplyBodySettings(BodyRec& b) {
    ++motions;
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    b.kinematic = rb.isKinematic();
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    // Without this flag Bullet would put the world's gravity on the body when it is added,
    // overriding the choice made by useGravity below. It is also why set_gravity has to visit the
    // bodies itself.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (b.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        // Without a collider there is no shape to measure, so the body turns like a unit cube:
        // mass 3 gives 0.5 on each axis. Zero inertia would keep it from turning at all.
        if (b.compound->getNumChildShapes() > 0)
            body.getCollisionShape()->calculateLocalInertia(rb.mass(), inertia);
        else
            inertia = btVector3(1, 1, 1) * (rb.mass() / 6.0f);
        body.setMassProps(rb.mass(), inertia);
        // Bullet's plain setter leaves DISABLE_DEACTIVATION in place, so a body that was kinematic
        // needs the forced one before it can sleep again.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    body.updateInertiaTensor();
    body.setGravity(rb.useGravity() && !b.kinematic ? ToBt(owner->gravity_) : btVector3(0, 0, 0));
    RigidbodyConstraints k = rb.constraints();
    // A factor of 0 takes away motion from forces and impulses along that world axis.
    body.setLinearFactor(btVector3(HasConstraint(k, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                   HasConstraint(k, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                   HasConstraint(k, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
    body.setAngularFactor(btVector3(HasConstraint(k, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                                    HasConstraint(k, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                                    HasConstraint(k, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
    body.setDamping(0, 0);
    if (rb.collisionDetectionMode() != CollisionDetectionMode::Discrete && b.compound->getNumChildShapes() > 0) {
        btVector3 lo, hi;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        float size = (hi - lo)[(hi - lo).minAxis()];
        // For a unit cube, a move of more than 0.5 in one step is swept with a sphere of radius
        // 0.4. A threshold of 0, as below, turns the sweep off.
        body.setCcdMotionThreshold(size * 0.5f);
        body.setCcdSweptSphereRadius(size * 0.4f);
    } else {
        body.setCcdMotionThreshold(0);
    }
}

// Takes the body out of the world, joins its children again, finds the centre of mass and adds the
// body back. It is added at the end even if it was not in the world before.
void PhysicsWorld::Impl::RebuildCompound(BodyRec& b) {
    ++motions;
    Rigidbody& rb = *b.rb;
    Transform& t = rb.transform();
    bool inWorld = b.body->isInWorld();
    ForgetCandidates(b.body.get());
    if (inWorld) world.removeRigidBody(b.body.get());
    while (b.compound->getNumChildShapes() > 0)
        b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    // The frame leaves out scale, which the shapes already contain.
    btTransform frame = Pose(t.position(), t.rotation());
    btTransform inverse = frame.inverse();
    std::uint64_t bodyVersion = t.poseVersion();
    std::vector<btScalar> masses;
    std::vector<btVector3> centres;  // each shape's middle in the body's frame (a hull's may lie off its origin)
    float volume = 0;
    for (ColliderRec* rec : b.children) {
        Transform& ct = rec->collider->transform();
        if (rec->shapeDirty || Abs(ct.lossyScale()) != rec->scale) BuildShape(*rec);
        // The child's pose as seen from the body: a collider centred at (12, 1, 0) on an unturned
        // body at (10, 0, 0) sits at (2, 1, 0).
        rec->childLocal = inverse * Pose(ct.TransformPoint(rec->desc.center), ct.rotation());
        rec->version = ct.poseVersion() - bodyVersion;
        btVector3 lo, hi;
        rec->shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 e = hi - lo;
        // The volume of the local box stands in for the shape's mass. The floor keeps a flat or
        // empty shape from weighing nothing, so the division by the total below is never by zero.
        float v = std::max(1e-6f, e.x() * e.y() * e.z());
        masses.push_back(v);
        centres.push_back(rec->childLocal((lo + hi) * 0.5f));
        volume += v;
        b.compound->addChildShape(rec->childLocal, rec->shape.get());
    }
    // The centre of mass sits where the colliders' volumes balance, unless the game set it.
    btTransform principal = btTransform::getIdentity();
    if (rb.centerOfMass_) {
        principal.setOrigin(ToBt(*rb.centerOfMass_));
    } else if (!b.children.empty()) {
        btVector3 com(0, 0, 0);
        // Volumes 1 and 3 centred at x = 0 and x = 4 balance at x = 3.
        for (std::size_t i = 0; i < b.children.size(); ++i) com += centres[i] * (masses[i] / volume);
        principal.setOrigin(com);
    }
    b.principal = principal;
    // Bullet takes a body's origin as its centre of mass, so each child is shifted back by that
    // offset. Child i of the compound matches entry i of the children, as both were filled in the
    // same order.
    btTransform shift = principal.inverse();
    for (int i = 0; i < b.compound->getNumChildShapes(); ++i)
        b.compound->updateChildTransform(i, shift * b.children[static_cast<std::size_t>(i)]->childLocal, false);
    b.compound->recalculateLocalAabb();
    // A lone collider centred on the centre of mass is the body's shape itself: Bullet's compound adds a
    // layer of work to every contact for nothing then.
    bool lone = b.children.size() == 1 && b.compound->getChildTransform(0).getOrigin().length2() < 1e-12f &&
                b.compound->getChildTransform(0).getBasis() == btMatrix3x3::getIdentity();
    b.body->setCollisionShape(lone ? b.children.front()->shape.get() : b.compound.get());
    // Bullet's pose is that of the centre of mass, not of the transform; principal is kept in the
    // record to convert between them.
    btTransform pose = frame * principal;
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.version = bodyVersion;
    // Runs after the shape and pose are set, which inertia depends on, and before the body is
    // added, when Bullet reads its flags.
    ApplyBodySettings(b);
    b.compoundDirty = false;
    world.addRigidBody(b.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

}  // namespace kvl

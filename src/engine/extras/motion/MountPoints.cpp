/*
 * Creates anchor objects under the bones of a humanoid model and hangs other objects on them by
 * name. Points come from a description, from AddMountPoint or from another component, and
 * MakeAnchor resolves the bone through the animator. Anchors of points described before Awake are
 * made in Awake, those of later ones straight away. Connect works only for a point whose anchor
 * exists.
 */
#include "engine/extras/motion/MountPoints.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MountPoints);

// The first point wins when names repeat. The pointer leads into the points vector, so adding a
// point may invalidate it.
MountPoint* MountPoints::GetMountPoint(std::string_view name) {
    for (MountPoint& p : points)
        if (p.name == name) return &p;
    return nullptr;
}

MountPoint& MountPoints::AddMountPoint(std::string name, HumanBodyBones bone, bool ignoreParentScale,
                                       Quaternion anchorLocalRotation) {
    MountPoint point;
    point.name = std::move(name);
    point.bone = bone;
    point.ignoreParentScale = ignoreParentScale;
    point.anchorLocalRotation = anchorLocalRotation;
    points.push_back(std::move(point));
    // The anchor is made on the stored element, so that the list itself holds the reference. The
    // returned reference lasts only until the vector grows again.
    MakeAnchor(points.back());
    return points.back();
}

void MountPoints::MakeAnchor(MountPoint& point) {
    // Makes repeated calls harmless: Awake leaves points alone that already have an anchor.
    if (point.anchor) return;
    Animator* animator = gameObject().GetComponentInChildren<Animator>(true);
    Transform* bone = animator ? animator->GetBoneTransform(point.bone) : nullptr;
    if (!bone) {
        Debug::LogWarning("Mount point '" + point.name + "' of '" + gameObject().name() + "' finds no bone " +
                              std::string(HumanBodyBonesNames::Name(point.bone)),
                          this);
        return;
    }
    // A point already in the model (a copy of a template) is reused, not doubled.
    Transform* anchor = bone->Find(point.name);
    // A reused child gets its position and rotation reset as well, so both cases end in the same
    // pose.
    if (!anchor) anchor = &bone->gameObject().AddChild(point.name).transform();
    anchor->set_localPosition(Vector3::zero);
    anchor->set_localRotation(point.anchorLocalRotation);
    point.anchor.Reset(anchor);
}

bool MountPoints::Connect(std::string_view name, Transform& mounted) {
    MountPoint* point = GetMountPoint(name);
    // A point whose bone was not found is refused like an unknown name, and the object keeps its
    // old parent.
    if (!point || !point->anchor) {
        Debug::LogWarning("'" + gameObject().name() + "' has no mount point '" + std::string(name) + "'", this);
        return false;
    }
    // Must be read before SetParent, since the world scale afterwards includes the anchor's.
    const Vector3 worldScale = mounted.lossyScale();
    mounted.SetParent(point->anchor.get(), false);
    mounted.set_localPosition(Vector3::zero);
    mounted.set_localRotation(Quaternion::identity);
    if (point->ignoreParentScale) {
        const Vector3 parent = point->anchor->lossyScale();
        // Divides the anchor's scale out of each axis: world scale 1 under an anchor scaled 2
        // gives a local scale of 0.5. An axis scaled to 0 has no such factor, so the world value
        // is used as it is.
        auto keep = [](float world, float parentScale) { return parentScale != 0 ? world / parentScale : world; };
        mounted.set_localScale(
            Vector3(keep(worldScale.x, parent.x), keep(worldScale.y, parent.y), keep(worldScale.z, parent.z)));
    }
    return true;
}

void MountPoints::InitMountPoints(const MountPoints& from) {
    if (&from == this) return;
    points = from.points;
    SkeletonScale = from.SkeletonScale;
}

void MountPoints::Awake() {
    for (MountPoint& p : points) MakeAnchor(p);
}

void MountPoints::ApplyDescription(const nlohmann::json& p) {
    // Read before the list is checked, so a description without points can still set the scale.
    SkeletonScale = description::Value(p, "SkeletonScale", SkeletonScale);
    auto list = description::Find(p, "points");
    if (list == p.end() || !list->is_array()) return;
    for (const auto& d : *list) {
        MountPoint point;
        point.name = d.value("name", std::string());
        auto bone = HumanBodyBonesNames::Parse(d.value("bone", std::string()));
        if (point.name.empty() || !bone) {
            Debug::LogError("A mount point of '" + gameObject().name() + "' names no point or no known bone", this);
            // Only the faulty entry is skipped; the rest of the list is still read.
            continue;
        }
        point.bone = *bone;
        point.ignoreParentScale = d.value("ignoreParentScale", false);
        // Three Euler angles are expected; with another shape the rotation stays at identity.
        if (auto r = d.find("anchorLocalRotation"); r != d.end() && r->is_array() && r->size() == 3)
            point.anchorLocalRotation = Quaternion::Euler(description::ReadVector3(*r));
        // Described points are appended to the ones already there.
        points.push_back(std::move(point));
        // Added to a live object after its Awake: the anchor is made now.
        if (awoken()) MakeAnchor(points.back());
    }
}

}  // namespace kvl

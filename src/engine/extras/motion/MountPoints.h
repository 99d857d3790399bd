#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/HumanBodyBones.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Transform;

/// A named point on a humanoid bone where weapons, shields and tools are attached.
struct MountPoint {
    std::string name;                                       // "RHand", "LHand", "LShield"
    HumanBodyBones bone = HumanBodyBones::RightHand;        // the bone it sits on
    bool ignoreParentScale = false;                         // attached objects keep their world scale
    Quaternion anchorLocalRotation = Quaternion::identity;  // the anchor's rotation on its bone
    Ref<Transform> anchor;                                  // the point itself: a child of the bone
};

// The named attachment points of a character model. Each point is an object named as the point, made
// under the humanoid bone that the model's animator finds through its avatar.
class MountPoints : public Behaviour {
public:
    /// The points in order.
    std::vector<MountPoint> points;
    /// Scale of the model's skeleton (0 or less: unscaled).
    float SkeletonScale = 0;

    /// The point of a name, or null.
    MountPoint* GetMountPoint(std::string_view name);
    /// Adds a point and makes its anchor under the bone; the anchor stays empty (with a warning) when the
    /// model has no such bone.
    MountPoint& AddMountPoint(std::string name, HumanBodyBones bone, bool ignoreParentScale = false,
                              Quaternion anchorLocalRotation = Quaternion::identity);
    /// Attaches an object at a point: it becomes a child of the anchor at its origin, keeping its world
    /// scale when the point ignores its parent's scale. False (and a warning) when the point is missing.
    bool Connect(std::string_view name, Transform& mounted);
    /// Takes over the points and skeleton scale of another component.
    void InitMountPoints(const MountPoints& from);

    /// Makes the anchors of described points.
    void Awake() override;
    /// Reads "points" [{name, bone, ignoreParentScale, anchorLocalRotation: [x, y, z]}] and "SkeletonScale".
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    void MakeAnchor(MountPoint& point);
};

}  // namespace kvl

#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace kvl {

/// Reference frame of a pose change.
enum class Space { World, Self };

// Position, rotation and scale of a scene object, relative to its parent, and the object's place in
// the hierarchy. World values are derived from the chain of parents and kept until this transform or one of
// its ancestors changes its pose or its parent, so a pose read many times between moves is worked out once.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other) = default;

    /// Position relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    /// Sets the position relative to the parent.
    void set_localPosition(Vector3 value) {
        localPosition_ = value;
        NotePoseChange();
    }
    /// Rotation relative to the parent.
    Quaternion localRotation() const { return localRotation_; }
    /// Sets the rotation relative to the parent.
    void set_localRotation(Quaternion value) {
        localRotation_ = value.normalized();
        NotePoseChange();
    }
    /// Scale relative to the parent.
    Vector3 localScale() const { return localScale_; }
    /// Sets the scale relative to the parent.
    void set_localScale(Vector3 value) {
        localScale_ = value;
        NotePoseChange();
    }
    /// Local rotation as Euler angles in degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    /// Sets the local rotation from Euler angles in degrees.
    void set_localEulerAngles(Vector3 value) { set_localRotation(Quaternion::Euler(value)); }

    /// World position.
    Vector3 position() const;
    /// Moves the object to a world position.
    void set_position(Vector3 value);
    /// World rotation.
    Quaternion rotation() const;
    /// Sets the world rotation.
    void set_rotation(Quaternion value);
    /// World rotation as Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    /// Sets the world rotation from Euler angles in degrees.
    void set_eulerAngles(Vector3 value) { set_rotation(Quaternion::Euler(value)); }
    /// World scale, approximated as the product of the local scales.
    Vector3 lossyScale() const;
    /// Sets world position and rotation in one step.
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    /// The object's forward (blue) axis in world space.
    Vector3 forward() const { return rotation() * Vector3::forward; }
    /// Turns the object so that its forward axis points along value.
    void set_forward(Vector3 value) { set_rotation(Quaternion::LookRotation(value)); }
    /// The object's right (red) axis in world space.
    Vector3 right() const { return rotation() * Vector3::right; }
    /// The object's up (green) axis in world space.
    Vector3 up() const { return rotation() * Vector3::up; }

    /// Matrix from local to world space.
    Matrix4x4 localToWorldMatrix() const;
    /// Matrix from world to local space.
    Matrix4x4 worldToLocalMatrix() const;
    /// Local point to world space (position, rotation and scale).
    Vector3 TransformPoint(Vector3 point) const;
    /// World point to local space.
    Vector3 InverseTransformPoint(Vector3 point) const;
    /// Local direction to world space (rotation only).
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    /// World direction to local space (rotation only).
    Vector3 InverseTransformDirection(Vector3 direction) const;
    /// Local vector to world space (rotation and scale).
    Vector3 TransformVector(Vector3 vector) const;
    /// World vector to local space (rotation and scale).
    Vector3 InverseTransformVector(Vector3 vector) const;

    /// Moves by a translation in the given space.
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    /// Rotates by Euler angles in the given space.
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    /// Rotates by an angle about an axis in the given space.
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    /// Rotates about a world axis through a world point, moving and turning the object.
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    /// Turns the object so its forward axis points at a world position.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
    /// Turns the object so its forward axis points at another transform.
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up);

    /// The parent transform, or null for a root object.
    Transform* parent() const;
    /// Re-parents the object keeping its world pose.
    void set_parent(Transform* parent) { SetParent(parent, true); }
    /// Re-parents the object (null makes it a root of its scene); keeps the world pose when asked.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// The topmost transform of the hierarchy.
    Transform& root() const;
    /// Number of direct children.
    int childCount() const;
    /// The child at an index in child order.
    Transform& GetChild(int index) const;
    /// Finds a descendant by a "/" path of child names (each step among direct children), or null.
    Transform* Find(std::string_view path) const;
    /// Index among the parent's children (or among the scene's roots).
    int GetSiblingIndex() const;
    /// Moves the object to an index among its siblings.
    void SetSiblingIndex(int index);
    /// Moves the object first among its siblings.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Moves the object last among its siblings.
    void SetAsLastSibling();
    /// Whether this transform is parent or the parent's descendant.
    bool IsChildOf(const Transform& parent) const;
    /// Makes every child a root object of the scene, keeping world poses.
    void DetachChildren();

    /// Counts the changes of this transform's own local pose and of its parent (re-parenting).
    std::uint64_t localPoseVersion() const { return localPoseVersion_; }
    /// A number that grows whenever the world pose may have changed: the sum of the local counters along
    /// the chain of parents, so a move of any ancestor shows too.
    std::uint64_t poseVersion() const;
    /// Counts every pose change of every transform; unchanged means no world pose changed anywhere.
    static std::uint64_t globalPoseVersion() { return globalPoseVersion_; }

private:
    friend class GameObject;

    // Which kept world values must be worked out again; a bit stale here is stale in every descendant too, so
    // marking a subtree stops wherever it finds everything stale already.
    enum Stale : std::uint8_t { kMatrix = 1, kInverse = 2, kRotation = 4, kVersion = 8, kAllStale = 15 };
    // The world values as last worked out. A copy belongs to another object, under other parents: it starts
    // stale.
    struct WorldCache {
        WorldCache() = default;
        WorldCache(const WorldCache&) {}
        WorldCache& operator=(const WorldCache&) {
            stale = kAllStale;
            return *this;
        }
        Matrix4x4 localToWorld;
        Matrix4x4 worldToLocal;
        Quaternion rotation;
        std::uint64_t poseVersion = 0;
        std::uint8_t stale = kAllStale;
    };

    void NotePoseChange() {
        ++localPoseVersion_;
        ++globalPoseVersion_;
        if (world_.stale != kAllStale) MarkWorldStale();
    }
    // Marks this transform's kept world values and those of its descendants stale.
    void MarkWorldStale();
    const Matrix4x4& WorldMatrix() const;
    const Matrix4x4& InverseWorldMatrix() const;

    static inline std::uint64_t globalPoseVersion_ = 0;
    mutable WorldCache world_;
    std::uint64_t localPoseVersion_ = 0;
    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
};

}  // namespace kvl

#pragma once

#include "engine/physics/colliders/Collider.h"

namespace kvl {

// A capsule collider: a centre, radius and full height along one axis of its object. Added to an object with
// a mesh, it fits the mesh bounds unless a size was set.
class CapsuleCollider : public Collider {
public:
    /// Centre in the object's space.
    Vector3 center() const { return center_; }
    /// Sets the centre.
    void set_center(Vector3 value);
    /// Radius of the caps.
    float radius() const { return radius_; }
    /// Sets the radius.
    void set_radius(float value);
    /// Full height, caps included.
    float height() const { return height_; }
    /// Sets the height.
    void set_height(float value);
    /// The axis of the height: 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    /// Sets the axis of the height.
    void set_direction(int value);

    ColliderShape shape() const override;
    void OnEnable() override;
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    Vector3 center_ = Vector3::zero;
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
    bool explicit_ = false;
};

}  // namespace kvl

#pragma once

#include "engine/physics/colliders/Collider.h"

namespace kvl {

// A sphere collider: a centre and a radius, scaled by the largest axis of the object's lossy scale. Added to
// an object with a mesh, it fits the mesh bounds unless a size was set.
class SphereCollider : public Collider {
public:
    /// Centre in the object's space.
    Vector3 center() const { return center_; }
    /// Sets the centre.
    void set_center(Vector3 value);
    /// Radius in the object's space.
    float radius() const { return radius_; }
    /// Sets the radius.
    void set_radius(float value);

    ColliderShape shape() const override;
    void OnEnable() override;
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    Vector3 center_ = Vector3::zero;
    float radius_ = 0.5f;
    bool explicit_ = false;
};

}  // namespace kvl

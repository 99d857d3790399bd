#pragma once

#include "engine/physics/colliders/Collider.h"

namespace kvl {

// A box collider: a centre and a size in its object's space, scaled by the object's lossy scale. Added to an
// object with a mesh, it takes the mesh bounds unless a size was set.
class BoxCollider : public Collider {
public:
    /// Centre in the object's space.
    Vector3 center() const { return center_; }
    /// Sets the centre.
    void set_center(Vector3 value);
    /// Full size in the object's space.
    Vector3 size() const { return size_; }
    /// Sets the size.
    void set_size(Vector3 value);

    ColliderShape shape() const override;
    void OnEnable() override;
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    Vector3 center_ = Vector3::zero;
    Vector3 size_ = Vector3::one;
    bool explicit_ = false;
};

}  // namespace kvl

/*
 * Holds the mesh of an object, either shared with others or as a private copy, and supplies its
 * box to colliders. shared_ is the mesh in use; own_ stays null until a private copy is made,
 * after which both point to that copy. Choosing another mesh goes through set_sharedMesh, which
 * drops the copy.
 */
#include "engine/render/renderers/MeshFilter.h"

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MeshFilter);

namespace {

// Colliders fit themselves to the object's mesh when they are added without a size.
bool MeshFilterBounds(const GameObject& object, Bounds& bounds) {
    const MeshFilter* filter = object.GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return false;
    bounds = filter->sharedMesh()->bounds();
    return true;
}

// The comma expression runs the registration while this constant is initialised, so no other code
// has to call it.
[[maybe_unused]] const bool meshBoundsRegistered = (Collider::SetMeshBoundsSource(&MeshFilterBounds), true);

}  // namespace

Mesh* MeshFilter::mesh() {
    if (!shared_) return nullptr;
    if (!own_) {
        own_ = std::make_shared<Mesh>(*shared_);
        shared_ = own_;
    }
    return own_.get();
}

void MeshFilter::set_mesh(const std::shared_ptr<const Mesh>& mesh) {
    // The order counts: setting the shared mesh clears own_, which makes the next call copy the
    // new mesh. A null mesh leaves both empty.
    set_sharedMesh(mesh);
    this->mesh();
}

void MeshFilter::set_sharedMesh(std::shared_ptr<const Mesh> mesh) {
    shared_ = std::move(mesh);
    own_.reset();
}

// A string under "mesh" wins over "primitive". A failed load or unknown primitive still replaces
// the present mesh, leaving the filter with none.
void MeshFilter::ApplyDescription(const nlohmann::json& p) {
    if (auto it = description::Find(p, "mesh"); it != p.end() && it->is_string()) {
        auto mesh = Resources::Load<Mesh>(it->get<std::string>());
        if (!mesh) Debug::LogWarning("MeshFilter: no mesh at '" + it->get<std::string>() + "'");
        set_sharedMesh(std::move(mesh));
    } else if (auto prim = description::Find(p, "primitive"); prim != p.end() && prim->is_string()) {
        auto mesh = Mesh::CreatePrimitive(prim->get<std::string>());
        if (!mesh) Debug::LogWarning("MeshFilter: unknown primitive '" + prim->get<std::string>() + "'");
        set_sharedMesh(std::move(mesh));
    }
}

}  // namespace kvl

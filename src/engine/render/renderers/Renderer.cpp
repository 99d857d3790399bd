/*
 * Keeps a renderer's materials by slot, works out its world box and reads its settings from JSON.
 * shared_ lists the materials in use, and instances_ holds the private copies made so far. Both
 * material() and materials() go through Instance, which makes a copy on demand and puts it in both
 * lists. Assigning shared materials discards the copies of the slots replaced, so the next access
 * copies afresh.
 */
#include "engine/render/renderers/Renderer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/math/Matrix4x4.h"
#include "engine/object/GameObject.h"
#include "engine/render/materials/Material.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Resources.h"

namespace kvl {

// A copy shares the materials as used now; its own copies are made afresh on its first access.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      shadowCastingMode(other.shadowCastingMode),
      receiveShadows(other.receiveShadows),
      lightProbeUsage(other.lightProbeUsage),
      reflectionProbeUsage(other.reflectionProbeUsage),
      motionVectorGenerationMode(other.motionVectorGenerationMode),
      sortingOrder(other.sortingOrder),
      isPartOfStaticBatch(other.isPartOfStaticBatch),
      localBounds(other.localBounds),
      enabled_(other.enabled_),
      shared_(other.shared_) {}

Renderer::~Renderer() = default;

bool Renderer::isVisible() const { return enabled_ && gameObject().activeInHierarchy(); }

// Encloses all eight transformed corners, since under rotation two opposite ones are not enough.
// The result is aligned to the world axes and can exceed the object: a unit cube turned 45 degrees
// about y gets a box about 1.41 wide in x and z.
Bounds Renderer::bounds() const {
    Matrix4x4 m = transform().localToWorldMatrix();
    Bounds local = LocalDrawBounds();
    Vector3 lo = local.min(), hi = local.max();
    // Starts as a point at the first corner, so the box does not take in the world origin by
    // accident.
    Bounds world(m.MultiplyPoint3x4(lo), Vector3(0, 0, 0));
    for (int i = 1; i < 8; ++i) {
        // The bits of i pick low or high per axis: i = 5 (binary 101) gives hi.x, lo.y, hi.z.
        Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        world.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return world;
}

Material* Renderer::Instance(std::size_t slot) {
    if (slot >= shared_.size() || !shared_[slot]) return nullptr;
    if (instances_.size() < shared_.size()) instances_.resize(shared_.size());
    if (!instances_[slot]) {
        auto copy = std::make_shared<Material>(*shared_[slot]);
        copy->set_name(shared_[slot]->name() + " (Instance)");
        instances_[slot] = copy;
        // Without this, sharedMaterial() would go on reporting the old material while edits went
        // to the copy.
        shared_[slot] = copy;
    }
    return instances_[slot].get();
}

Material* Renderer::material() { return Instance(0); }

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> result;
    // Empty slots give null entries, so indices match the slots.
    for (std::size_t i = 0; i < shared_.size(); ++i) result.push_back(Instance(i));
    return result;
}

void Renderer::set_material(const std::shared_ptr<const Material>& material) {
    set_sharedMaterial(material);
    Instance(0);
}

std::shared_ptr<const Material> Renderer::sharedMaterial() const { return shared_.empty() ? nullptr : shared_[0]; }

void Renderer::set_sharedMaterial(std::shared_ptr<const Material> material) {
    if (shared_.empty()) shared_.resize(1);
    shared_[0] = std::move(material);
    // Otherwise Instance(0) would find the old copy and return it in place of the new material.
    // Copies in other slots stay.
    if (!instances_.empty()) instances_[0].reset();
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<const Material>> materials) {
    shared_ = std::move(materials);
    instances_.clear();
}

void Renderer::ApplyDescription(const nlohmann::json& p) {
    enabled_ = description::Value(p, "enabled", enabled_);
    receiveShadows = description::Value(p, "receiveShadows", receiveShadows);
    sortingOrder = description::Value(p, "sortingOrder", sortingOrder);
    description::ReadEnum(p, "shadowCastingMode",
                          {std::pair{"Off", ShadowCastingMode::Off},
                           {"On", ShadowCastingMode::On},
                           {"TwoSided", ShadowCastingMode::TwoSided},
                           {"ShadowsOnly", ShadowCastingMode::ShadowsOnly}},
                          shadowCastingMode);
    if (auto it = description::Find(p, "materials"); it != p.end() && it->is_array()) {
        std::vector<std::shared_ptr<const Material>> materials;
        for (const auto& path : *it) {
            auto material = Resources::Load<Material>(path.get<std::string>());
            if (!material) Debug::LogWarning("Renderer: no material at '" + path.get<std::string>() + "'");
            // A material that fails to load is kept as null, so later paths hold their slot
            // numbers.
            materials.push_back(std::move(material));
        }
        set_sharedMaterials(std::move(materials));
    }
    // Read after "materials" so that it replaces just the first slot: a list of A and B with
    // "material" C ends as C and B.
    if (auto it = description::Find(p, "material"); it != p.end() && it->is_string()) {
        auto material = Resources::Load<Material>(it->get<std::string>());
        if (!material) Debug::LogWarning("Renderer: no material at '" + it->get<std::string>() + "'");
        set_sharedMaterial(std::move(material));
    }
}

}  // namespace kvl

#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Bounds.h"
#include "engine/object/Component.h"

namespace kvl {

class Material;

/// Whether a renderer casts shadows.
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
/// How a renderer takes light from light probes.
enum class LightProbeUsage { Off, BlendProbes, UseProxyVolume, CustomProvided };
/// How a renderer takes reflections from reflection probes.
enum class ReflectionProbeUsage { Off, BlendProbes, BlendProbesAndSkybox, Simple };
/// How a renderer writes motion vectors.
enum class MotionVectorGenerationMode { Camera, Object, ForceNoMotion };

// What makes an object visible: its materials and drawing switches. Nothing is drawn headless; the state is
// what the game's effects and quality rules change. Reading `material` or `materials` gives the renderer
// copies of its own ("<name> (Instance)"), made on the first read, so that changing them leaves the shared
// material (the asset others use) as it was.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override;

    /// Whether the renderer draws.
    bool enabled() const { return enabled_; }
    /// Switches drawing on or off.
    void set_enabled(bool value) { enabled_ = value; }
    /// Whether it would be seen: enabled, on an active object.
    bool isVisible() const;

    /// Whether and how shadows are cast.
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    /// Whether shadows fall on it.
    bool receiveShadows = true;
    /// Light probe use.
    LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
    /// Reflection probe use.
    ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;
    /// Motion vector output.
    MotionVectorGenerationMode motionVectorGenerationMode = MotionVectorGenerationMode::Object;
    /// Order among renderers of the same sorting layer.
    int sortingOrder = 0;
    /// Whether its mesh was merged into a static batch.
    bool isPartOfStaticBatch = false;

    /// The box around what it draws, in its own space (a unit cube until a mesh or effect sets it).
    Bounds localBounds{Vector3(0, 0, 0), Vector3(1, 1, 1)};
    /// The box around what it draws, in world space.
    Bounds bounds() const;

    /// The first material: the renderer's own copy, made on first access; null when it has none.
    Material* material();
    /// Every material, each the renderer's own copy (made on first access).
    std::vector<Material*> materials();
    /// Replaces the first material by a copy of the renderer's own.
    void set_material(const std::shared_ptr<const Material>& material);
    /// The first material as it is used now (the renderer's copy once one was made), or null.
    std::shared_ptr<const Material> sharedMaterial() const;
    /// Uses a material as it is, shared with others, in the first slot.
    void set_sharedMaterial(std::shared_ptr<const Material> material);
    /// The materials as they are used now.
    const std::vector<std::shared_ptr<const Material>>& sharedMaterials() const { return shared_; }
    /// Uses the materials as they are, shared with others.
    void set_sharedMaterials(std::vector<std::shared_ptr<const Material>> materials);

    /// Reads enabled, shadowCastingMode, receiveShadows, materials (paths), sortingOrder.
    void ApplyDescription(const nlohmann::json& properties) override;

protected:
    /// The box around what it draws in its own space (a mesh renderer measures its mesh).
    virtual Bounds LocalDrawBounds() const { return localBounds; }

private:
    Material* Instance(std::size_t slot);

    bool enabled_ = true;
    std::vector<std::shared_ptr<const Material>> shared_;
    std::vector<std::shared_ptr<Material>> instances_;  // the renderer's copies, by slot (null: none yet)
};

}  // namespace kvl

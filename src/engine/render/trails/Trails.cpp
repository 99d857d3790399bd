/*
 * Registers three trail components and connects two of them to the effects system. TrailRenderer
 * and SmoothTrail join EffectsSystem when enabled and leave it when disabled or destroyed, with
 * registered_ recording whether there is anything to undo. Their settings can be read from a JSON
 * description, and a copy takes over the settings but not the recorded path.
 */
#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"

#include "engine/object/GameObject.h"
#include "engine/render/particles/EffectsSystem.h"
#include "engine/render/trails/SmokeTrail.h"
#include "engine/render/trails/SmoothTrail.h"
#include "engine/render/trails/TrailRenderer.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TrailRenderer);
KVL2_REGISTER_COMPONENT(SmoothTrail);
KVL2_REGISTER_COMPONENT(SmokeTrail);

// A copy starts without points: it has not moved yet.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      TrailPath(),
      time(other.time),
      emitting(other.emitting),
      minVertexDistance(other.minVertexDistance),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      colorGradient(other.colorGradient) {}

TrailRenderer::~TrailRenderer() {
    // Covers a trail destroyed without a preceding OnDisable. The system is looked up again
    // because it may have gone before the trail.
    if (registered_)
        if (EffectsSystem* effects = EffectsSystem::Current()) effects->Remove(*this);
}

void TrailRenderer::OnEnable() {
    if (EffectsSystem* effects = EffectsSystem::Current()) {
        effects->Add(*this);
        // Set only after Add, so a trail enabled while no effects system exists has nothing to
        // remove later.
        registered_ = true;
    }
}

void TrailRenderer::OnDisable() {
    if (registered_)
        if (EffectsSystem* effects = EffectsSystem::Current()) effects->Remove(*this);
    // Cleared even when the system is already gone, so the destructor does not try to remove the
    // trail again.
    registered_ = false;
}

void TrailRenderer::ApplyDescription(const nlohmann::json& p) {
    Renderer::ApplyDescription(p);
    // Each current value is handed over as the fallback for its key. The colour gradient is not
    // read here.
    time = description::Value(p, "time", time);
    emitting = description::Value(p, "emitting", emitting);
    minVertexDistance = description::Value(p, "minVertexDistance", minVertexDistance);
    startWidth = description::Value(p, "startWidth", startWidth);
    endWidth = description::Value(p, "endWidth", endWidth);
}

// A copy starts without points: it has not moved yet.
SmoothTrail::SmoothTrail(const SmoothTrail& other)
    : Behaviour(other), TrailPath(), emit(other.emit), trailData(other.trailData) {}

SmoothTrail::~SmoothTrail() {
    if (registered_)
        if (EffectsSystem* effects = EffectsSystem::Current()) effects->Remove(*this);
}

void SmoothTrail::OnEnable() {
    if (EffectsSystem* effects = EffectsSystem::Current()) {
        effects->Add(*this);
        registered_ = true;
    }
}

void SmoothTrail::OnDisable() {
    // Runs whether or not the trail was registered, unlike TrailRenderer's OnDisable, which leaves
    // the points alone.
    ClearPoints();
    if (registered_)
        if (EffectsSystem* effects = EffectsSystem::Current()) effects->Remove(*this);
    registered_ = false;
}

void SmoothTrail::ApplyDescription(const nlohmann::json& p) {
    emit = description::Value(p, "emit", emit);
    trailData.lifetime = description::Value(p, "lifetime", trailData.lifetime);
    trailData.minVertexDistance = description::Value(p, "minVertexDistance", trailData.minVertexDistance);
    trailData.sizeStart = description::Value(p, "sizeStart", trailData.sizeStart);
    trailData.sizeEnd = description::Value(p, "sizeEnd", trailData.sizeEnd);
}

}  // namespace kvl

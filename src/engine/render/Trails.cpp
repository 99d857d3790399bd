/*
 * Ties two trail components to the current EffectsSystem and loads their settings from JSON. Both
 * join the system in OnEnable and leave it in OnDisable, with registered_ noting whether there is
 * anything to undo. SmokeTrail is only registered as a component here.
 */
#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/EffectsSystem.h"
#include "engine/render/SmokeTrail.h"
#include "engine/render/SmoothTrail.h"
#include "engine/render/TrailRenderer.h"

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
    // Covers a trail destroyed while still registered, so that the system is not left with a dead
    // object. The system is looked up again because it may be gone by now.
    if (registered_)
        if (EffectsSystem* effects = EffectsSystem::Current()) effects->Remove(*this);
}

void TrailRenderer::OnEnable() {
    if (EffectsSystem* effects = EffectsSystem::Current()) {
        effects->Add(*this);
        // Set only once the trail was added: enabled without a system, the trail has nothing to
        // remove later.
        registered_ = true;
    }
}

void TrailRenderer::OnDisable() {
    if (registered_)
        if (EffectsSystem* effects = EffectsSystem::Current()) effects->Remove(*this);
    registered_ = false;
}

void TrailRenderer::ApplyDescription(const nlohmann::json& p) {
    Renderer::ApplyDescription(p);
    time = p.value("time", time);
    emitting = p.value("emitting", emitting);
    minVertexDistance = p.value("minVertexDistance", minVertexDistance);
    startWidth = p.value("startWidth", startWidth);
    endWidth = p.value("endWidth", endWidth);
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
    // Unlike TrailRenderer, this trail drops its points on disabling, registered or not, so it
    // starts afresh when enabled again.
    ClearPoints();
    if (registered_)
        if (EffectsSystem* effects = EffectsSystem::Current()) effects->Remove(*this);
    registered_ = false;
}

void SmoothTrail::ApplyDescription(const nlohmann::json& p) {
    emit = p.value("emit", emit);
    // The keys lie flat in the description, though all but "emit" land in trailData.
    trailData.lifetime = p.value("lifetime", trailData.lifetime);
    trailData.minVertexDistance = p.value("minVertexDistance", trailData.minVertexDistance);
    trailData.sizeStart = p.value("sizeStart", trailData.sizeStart);
    trailData.sizeEnd = p.value("sizeEnd", trailData.sizeEnd);
}

}  // namespace kvl

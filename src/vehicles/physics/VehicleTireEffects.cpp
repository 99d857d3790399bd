/*
 * Lays tire marks and emits smoke for the slipping wheels of a controller. Update visits each
 * wheel every frame, turns its slip into an intensity and hands the contact point to the marks
 * renderer and particle emitter of the ground below. A record per wheel carries the last mark's
 * index, renderer, emitter and emission time to the next frame, so marks join into trails and
 * smoke keeps its interval.
 */
#include "vehicles/physics/VehicleTireEffects.h"

#include <algorithm>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "vehicles/physics/QelVehicleController.h"
#include "vehicles/physics/TireMarks.h"

namespace kvl::Torvan {

KVL2_REGISTER_COMPONENT(VehicleTireEffects);

namespace {
// Where a trail was broken: the next mark starts a new one and the smoke timer starts over.
void BreakTrail(TireFxData& fx) {
    fx.lastMarksIndex = -1;
    fx.lastRenderer = Ref<Component>();
    fx.marksDelta = 0;
    fx.slipTime = 0;
}
}  // namespace

void VehicleTireEffects::Update() {
    if (!target) target = GetComponent<QelVehicleController>();
    QelVehicleController* controller = target.get();
    if (!controller || !controller->enabled()) return;
    const std::vector<WheelData>& wheels = controller->wheelData();
    m_fxData.resize(wheels.size());
    const float now = Time::time();
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const WheelData& wd = wheels[i];
        TireFxData& fx = m_fxData[i];
        const float slip = wd.tireSlip.magnitude();
        if (!wd.grounded || !wd.groundMaterial || slip < tireMarksSlip) {
            BreakTrail(fx);
            continue;
        }
        Component* renderer = wd.groundMaterial->marksRenderer.get();
        // A mark index has meaning only within the renderer that returned it, so another renderer
        // must start from -1.
        if (renderer != fx.lastRenderer.get()) {
            fx.lastMarksIndex = -1;
            fx.lastRenderer = renderer ? Ref<Component>(renderer) : Ref<Component>();
        }
        const float range = std::max(1e-3f, tireMarksFullSlip - tireMarksSlip);
        // With the default limits, slip 4 gives (4 - 2) / 4 = 0.5.
        const float intensity = std::clamp((slip - tireMarksSlip) / range, 0.0f, 1.0f);
        if (auto* marks = dynamic_cast<TireMarksRenderer*>(renderer)) {
            fx.marksDelta += wd.velocity.magnitude() * Time::deltaTime();
            // The returned index goes back in on the next frame, which links the new mark to the
            // previous one.
            fx.lastMarksIndex = marks->AddMark(wd.hit.point, wd.hit.normal, intensity, fx.lastMarksIndex);
        }
        fx.slipTime += Time::deltaTime();
        Component* emitterComponent = wd.groundMaterial->particleEmitter.get();
        // A new emitter resets the time to -1, which lets it emit at once instead of waiting for
        // the old one's interval.
        if (emitterComponent != fx.lastEmitter.get()) {
            fx.lastEmitter = emitterComponent ? Ref<Component>(emitterComponent) : Ref<Component>();
            fx.lastParticleTime = -1;
        }
        auto* emitter = dynamic_cast<TireParticleEmitter*>(emitterComponent);
        if (emitter && slip >= tireParticlesSlip &&
            (fx.lastParticleTime < 0 || now - fx.lastParticleTime >= particleInterval)) {
            emitter->Emit(wd.hit.point, wd.velocity, intensity);
            fx.lastParticleTime = now;
        }
    }
}

void VehicleTireEffects::OnDisable() {
    // Everything is forgotten, so enabling the component again cannot join a new mark to the place
    // where the old trail ended.
    for (TireFxData& fx : m_fxData) {
        BreakTrail(fx);
        fx.lastEmitter = Ref<Component>();
        fx.lastParticleTime = -1;
    }
}

}  // namespace kvl::Torvan

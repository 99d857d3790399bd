/*
 * Shows the damage of a vehicle by switching three particle objects on and off. The owner calls
 * Initialize first, then a stage call as health falls; the second smoke and the fire each end the
 * loop of the stage before them and start a routine that switches it off later.
 */
#include "vehicles/body/VehicleSmokeEffect.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(VehicleSmokeEffect);
KVL2_DESCRIBED_FIELDS(VehicleSmokeEffect, fields) {
    fields.Field("Smoke1", &VehicleSmokeEffect::Smoke1)
        .Field("Smoke2", &VehicleSmokeEffect::Smoke2)
        .Field("Fire", &VehicleSmokeEffect::Fire);
}

namespace {
constexpr float HandOverSeconds = 2.0f;

void SetActive(const Ref<ParticleSystem>& system, bool active) {
    if (ParticleSystem* s = system.get()) s->gameObject().SetActive(active);
}
void SetLoop(const Ref<ParticleSystem>& system, bool loop) {
    if (ParticleSystem* s = system.get()) s->main.loop = loop;
}
}  // namespace

void VehicleSmokeEffect::Initialize(Transform* smokePosition) {
    if (smokePosition) {
        transform().set_position(smokePosition->position());
        transform().set_rotation(smokePosition->rotation());
    }
    // Every stage starts hidden, so nothing smokes until a stage is asked for.
    Deactivate();
}

void VehicleSmokeEffect::Deactivate() {
    SetActive(Smoke1, false);
    SetActive(Smoke2, false);
    SetActive(Fire, false);
    SetLoop(Smoke1, true);
    SetLoop(Smoke2, true);
}

void VehicleSmokeEffect::ActivateSmoke1() { SetActive(Smoke1, true); }

void VehicleSmokeEffect::ActivateSmoke2() {
    SetActive(Smoke2, true);
    // Ending the loop lets the particles already in the air fade out while the second smoke builds
    // up.
    SetLoop(Smoke1, false);
    // On an inactive object no routine is started; the first smoke then stays switched on, but
    // without its loop.
    if (gameObject().activeInHierarchy()) StartRoutine(DeactivateLater(Smoke1));
}

void VehicleSmokeEffect::ActivateFire() {
    SetActive(Fire, true);
    SetLoop(Smoke2, false);
    if (gameObject().activeInHierarchy()) StartRoutine(DeactivateLater(Smoke2));
}

// The reference is taken by value, so the routine keeps its own copy across the wait.
Routine VehicleSmokeEffect::DeactivateLater(Ref<ParticleSystem> system) {
    co_await WaitForSeconds{HandOverSeconds};
    SetActive(system, false);  // a system destroyed meanwhile is simply gone
}

}  // namespace kvl

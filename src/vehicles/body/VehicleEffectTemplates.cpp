// The stand-in effects of vehicle damage: an explosion, three smoke stages and a spark burst.
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "vehicles/body/VehicleSmokeEffect.h"

namespace kvl {

namespace {
// Each system gets a child object of its own, so that VehicleSmokeEffect can switch one stage by
// its object without switching the root it sits on.
ParticleSystem& ChildSystem(GameObject& root, const char* name) {
    GameObject& child = GameObject::Create(name);
    child.transform().SetParent(&root.transform(), false);
    return child.AddComponent<ParticleSystem>();
}
}  // namespace

// CreateExplosion loads the template by this path.
KVL2_TEMPLATE("Vehicles/VehicleExplosion", [](GameObject& root) {
    auto& system = root.AddComponent<ParticleSystem>();
    system.main.loop = false;
    system.main.duration = 1.5f;
});

// The effect component has to sit on the root, because CreateSmokeEffect looks for it there on the
// copy.
KVL2_TEMPLATE("Vehicles/VehicleSmoke", [](GameObject& root) {
    auto& smoke = root.AddComponent<VehicleSmokeEffect>();
    smoke.Smoke1 = Ref<ParticleSystem>(&ChildSystem(root, "Smoke1"));
    smoke.Smoke2 = Ref<ParticleSystem>(&ChildSystem(root, "Smoke2"));
    smoke.Fire = Ref<ParticleSystem>(&ChildSystem(root, "Fire"));
});

KVL2_TEMPLATE("Vehicles/ContactSparkles", [](GameObject& root) {
    auto& system = root.AddComponent<ParticleSystem>();
    system.main.loop = false;
    system.main.duration = 0.5f;
    // With a pass of 0.5 seconds, a particle born at its very end is gone by 0.8.
    system.main.startLifetime = MinMaxCurve{0.3f};
    system.main.playOnAwake = false;
});

}  // namespace kvl

// The pooled effects: hit particles, blood bursts and splats, the soul drop and the ally effects. Each
// returns to the pool by itself.
#include <string>

#include "engine/object/GameObject.h"
#include "engine/render/particles/ParticleColorChanger.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "world/components/DestroyFromPoolTimed.h"
#include "world/effects/BloodEffectParticle.h"
#include "world/effects/BloodSplatEffect.h"
#include "world/effects/MechBloodEffectParticle.h"

namespace kvl {

namespace {

// The particles play through once instead of looping, and DestroyFromPoolTimed gets the lifetime
// in seconds: 1 for hits, 2 for the ally effects, 5 for the soul drop.
void TimedParticle(GameObject& root, float seconds) {
    root.AddComponent<ParticleSystem>().main.loop = false;
    root.AddComponent<DestroyFromPoolTimed>().DestroyTime = seconds;
}

// Burst is the component that drives the blood; any type used here must have an IsExplosion
// member.
template <typename Burst>
void Blood(GameObject& root, bool isExplosion) {
    root.AddComponent<ParticleSystem>().main.loop = false;
    root.AddComponent<Burst>().IsExplosion = isExplosion;
}

// Organic blood is authored red and recoloured per target; mechanical "blood" (sparks, oil) keeps its colour.
void OrganicBlood(GameObject& root, bool isExplosion) {
    // Has to come first: the GetComponent call below looks up the particle system that Blood adds.
    Blood<BloodEffectParticle>(root, isExplosion);
    auto& changer = root.AddComponent<ParticleColorChanger>();
    changer.colorChanges.push_back({root.GetComponent<ParticleSystem>(), Gradient{}});
}

void Splat(GameObject& root) {
    // The renderer sits on a child, so the decal has a transform of its own, apart from the root
    // that carries BloodSplatEffect.
    root.AddChild("Decal").AddComponent<MeshRenderer>();
    root.AddComponent<BloodSplatEffect>();
}

}  // namespace

// The name must be a string literal, because it is joined to the prefix by literal concatenation:
// "hit_effect_fire" is registered as "Particles/Hit/hit_effect_fire".
#define KVL2_HIT_EFFECT(name) KVL2_TEMPLATE("Particles/Hit/" name, [](GameObject& root) { TimedParticle(root, 1.0f); })
KVL2_HIT_EFFECT("hit_effect_no_attacker");
KVL2_HIT_EFFECT("hit_effect_default");
KVL2_HIT_EFFECT("hit_effect_fire");
KVL2_HIT_EFFECT("hit_effect_poison");
KVL2_HIT_EFFECT("hit_effect_ice");
KVL2_HIT_EFFECT("hit_effect_lightning");
#undef KVL2_HIT_EFFECT

// Within the organic pair and the mechanical pair, the burst and the explosion are built alike and
// differ only in the IsExplosion flag.
KVL2_TEMPLATE("Particles/Hit/BloodEffect1", [](GameObject& root) { OrganicBlood(root, false); });
KVL2_TEMPLATE("Particles/Hit/BloodExplosion1", [](GameObject& root) { OrganicBlood(root, true); });
KVL2_TEMPLATE("Particles/Hit/MechBloodEffect1", [](GameObject& root) { Blood<MechBloodEffectParticle>(root, false); });
KVL2_TEMPLATE("Particles/Hit/MechBloodExplosion1",
              [](GameObject& root) { Blood<MechBloodEffectParticle>(root, true); });

// Splat takes just the root, so it is passed directly; the other builders need a lambda to fix
// their extra arguments.
KVL2_TEMPLATE("Particles/Hit/Splat/BloodSplat1", Splat);
KVL2_TEMPLATE("Particles/Hit/Splat/BloodSplat2", Splat);
KVL2_TEMPLATE("Particles/Hit/Splat/BloodSplat3", Splat);
KVL2_TEMPLATE("Particles/Hit/Splat/BloodSplat4", Splat);
KVL2_TEMPLATE("Particles/Hit/Splat/BloodSplat5", Splat);
KVL2_TEMPLATE("Particles/Hit/Splat/BloodSplat6", Splat);

KVL2_TEMPLATE("Pickable/SoulDrop", [](GameObject& root) { TimedParticle(root, 5.0f); });
KVL2_TEMPLATE("Particles/Hero/AllyAppear", [](GameObject& root) { TimedParticle(root, 2.0f); });
KVL2_TEMPLATE("Particles/Hero/AllyDisappear", [](GameObject& root) { TimedParticle(root, 2.0f); });

}  // namespace kvl

#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// A soul orb that waits a moment, flies to its target and bursts there. Nothing creates one yet; an orb
// placed without Initialize has no target and stays still.
class SoulDropController : public Behaviour {
public:
    Ref<GameObject> ExplosionPrefab;
    int SoulsQuantity = 0;
    Ref<GameObject> target;
    float targetY = 0;
    float explosionScale = 0;
    float currentDelay = 0;
    bool hasArrived = false;

    void Initialize(GameObject* target, float targetY, int soulsQuantity, float soulScale, float explosionScale);
    void Update() override;
};

}  // namespace kvl

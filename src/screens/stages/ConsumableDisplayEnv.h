#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "rules/cards/GameCardItem.h"

namespace kvl {

class AudioSource;
class GameObject;
class Light;
class Transform;

// The preview stage of one consumable item model; it does no automatic framing.
class ConsumableDisplayEnv : public Behaviour {
public:
    Ref<Transform> consumableContainer;
    Ref<Transform> consumableInstanceContainer;
    std::shared_ptr<GameCardItem> Consumable;
    Ref<GameObject> ConsumableGO;
    Ref<Transform> phoneHolder;
    Ref<Transform> tabletHolder;
    Ref<GameObject> spawnParticles;
    Ref<AudioSource> spawnSfx;
    Vector3 ConsumableRotationDefault = Vector3::zero;
    Vector3 ConsumableRotationRanged = Vector3::zero;
    Ref<Light> itemLight;
    bool IsInitialized = false;

    void Start() override;
    /// Shows the item (null clears), with the spawn effect when asked.
    void SetConsumable(std::shared_ptr<GameCardItem> card, bool playSpawnParticles);
};

}  // namespace kvl

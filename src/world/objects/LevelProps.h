#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

class Collider;

// An object destroyed by a swinging weapon's trigger.
class PropsController : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

// An editor-only object (blob shadows and the like) that removes itself as the level starts.
class BlobController : public Behaviour {
public:
    void Awake() override;
};

// Scene data of the mercenary quests' objects; no operation reads it.
class MercenaryItemsObject : public Behaviour {
public:
    Ref<GameObject> EnemiesContainer;
    Ref<GameObject> PickablesContainer;
};

// A marker of the mercenary quests' pickups; no operation reads it.
class PickableMercsContainer : public Behaviour {};

}  // namespace kvl

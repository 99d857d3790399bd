#pragma once

#include <memory>

#include "core/consts/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

class Collider;
class GameCardEquipment;

// An item lying in the level: loot, a quest item or a lever. Touching it hands it to the game scene, which
// credits it; a fresh drop flies to a hero who came near.
class PickableObject : public Behaviour {
public:
    static constexpr float WAIT_BEFORE_DESTROY = 3;
    static constexpr float AUTOPICKUP_DELAY = 2.5f;
    static constexpr float AUTOPICKUP_SPEED = 14;
    static constexpr float AUTOPICKUP_RADIUS = 8;

    ZTConsts::DropItemsSource Source = ZTConsts::DropItemsSource::Breakable;
    bool IsEquipment = false;
    ZTConsts::ItemCardTypes ItemType = static_cast<ZTConsts::ItemCardTypes>(0);
    std::shared_ptr<GameCardEquipment> Equipment;
    int GoldAmount = 0;
    int KelvarsAmount = 0;
    bool IsManuallyControlled = false;  // the hero cannot touch it; the quest flow removes it
    int QuestCounterId = 0;
    Ref<GameObject> Pickable;
    Ref<GameObject> PickupEffect;
    Ref<GameObject> OptPickableEffect;
    bool IsRemoved = false;
    bool DontDisplayPickupPanel = false;
    bool DontDestroyWhenPicked = false;  // levers stay
    float autoPickupDelay = 0;
    bool isAutoPickupActivated = false;
    bool isAutoPickupCompleted = false;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    /// Takes the pickup out of play; isPickedUp shows its pick-up effect.
    void RemoveFromGame(bool isPickedUp);
    /// Gives the pickup its auto-pickup area (fresh drops).
    void EnableAutoPickup();
    /// Plays the first clip of the first legacy animation below.
    void PlayLeverAnimation();

private:
    bool OnAutoPickupEntered(Collider& other);
    void UpdateFlight();
    Routine DestroyLater();
};

}  // namespace kvl

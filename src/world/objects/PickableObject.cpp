/*
 * Handles an item's life in the level, from being touched to being removed. A touch by the hero is
 * passed to the game scene, and RemoveFromGame later hides the item and schedules its destruction.
 * A separate path serves auto-pickup: EnableAutoPickup adds a wide area, the hero entering it
 * latches the flight, and Update moves the item towards him. IsRemoved is shared by these paths
 * and stops them all.
 */
#include "world/objects/PickableObject.h"

#include <exception>
#include <string>

#include "characters/hero/HeroController.h"
#include "characters/population/RegionTriggerController.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "game/scene/GameScene.h"
#include "world/level/LevelHelperScene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(PickableObject);
KVL2_DESCRIBED_FIELDS(PickableObject, fields) {
    // The fields listed come from scene data. IsRemoved, Equipment and the auto-pickup state are
    // left out, so they start from their defaults or are set by code.
    fields.Enum("Source", &PickableObject::Source, EnumEntries<ZTConsts::DropItemsSource>())
        .Field("IsEquipment", &PickableObject::IsEquipment)
        .Enum("ItemType", &PickableObject::ItemType, EnumEntries<ZTConsts::ItemCardTypes>())
        .Field("GoldAmount", &PickableObject::GoldAmount)
        .Field("KelvarsAmount", &PickableObject::KelvarsAmount)
        .Field("IsManuallyControlled", &PickableObject::IsManuallyControlled)
        .Field("QuestCounterId", &PickableObject::QuestCounterId)
        .Field("Pickable", &PickableObject::Pickable)
        .Field("PickupEffect", &PickableObject::PickupEffect)
        .Field("OptPickableEffect", &PickableObject::OptPickableEffect)
        .Field("DontDisplayPickupPanel", &PickableObject::DontDisplayPickupPanel)
        .Field("DontDestroyWhenPicked", &PickableObject::DontDestroyWhenPicked);
}

void PickableObject::Awake() {
    if (Pickable) Pickable->SetActive(true);
    if (PickupEffect) PickupEffect->SetActive(false);
    // Without its collider the item no longer reports touches; the same flag also stops
    // OnTriggerEnter and EnableAutoPickup.
    if (IsManuallyControlled)
        if (auto* own = GetComponent<Collider>()) Destroy(own);
}

void PickableObject::OnTriggerEnter(Collider& other) {
    if (IsManuallyControlled || IsRemoved) return;
    auto* hero = other.gameObject().GetComponent<HeroController>();
    // The item does not mark itself removed here. Until RemoveFromGame sets IsRemoved, another
    // entry would report it again.
    if (hero && GameScene::Instance) GameScene::Instance->PickablePicked(*this, *hero);
}

void PickableObject::RemoveFromGame(bool isPickedUp) {
    try {
        // Comes first, so that touches, the auto-pickup area and the flight stop even if a later
        // step throws.
        IsRemoved = true;
        if (!DontDestroyWhenPicked) {
            // Hides the children only; the root stays active while DestroyLater waits on it.
            for (const auto& child : gameObject().children()) child->SetActive(false);
        } else if (ItemType == ZTConsts::ItemCardTypes::QuestLever) {
            PlayLeverAnimation();
        }
        // After the children went dark, so that an effect among them shows.
        if (isPickedUp && PickupEffect) PickupEffect->SetActive(true);
        if (OptPickableEffect) OptPickableEffect->SetActive(false);
        LevelHelper::DestroyHudMarker(gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
    // Stands outside the try block, so an item whose effects or marker failed is still destroyed.
    if (!DontDestroyWhenPicked) StartRoutine(DestroyLater());
}

void PickableObject::PlayLeverAnimation() {
    try {
        auto* animation = gameObject().GetComponentInChildren<Animation>(true);
        // A lever without an animation or clips simply stays as it is. Of the clips, the default
        // one is played by name.
        if (!animation || animation->GetClipCount() == 0) return;
        if (const auto& clip = animation->clip()) animation->Play(clip->name());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// Adds a child with a sphere of radius 8 around the item, separate from the item's own touch
// collider. Calling it twice would add a second area, so call it once for each drop.
void PickableObject::EnableAutoPickup() {
    if (IsManuallyControlled || IsRemoved) return;
    try {
        GameObject& area = gameObject().AddChild("AUTOPICKUP");
        area.transform().set_localPosition(Vector3::zero);
        area.transform().set_localRotation(Quaternion::identity);
        area.transform().set_localScale(Vector3::one);
        auto& sphere = area.AddComponent<SphereCollider>();
        sphere.set_name("AUTO");
        sphere.set_radius(AUTOPICKUP_RADIUS);
        sphere.set_isTrigger(true);
        // The callback uses a plain this because the region lives on a child of this same object.
        area.AddComponent<RegionTriggerController>().SetMask(ZTContext::Layers::HeroMask).TriggerEnterered +=
            [this](GameObject&, Collider& other) { return OnAutoPickupEntered(other); };
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

// The result tells the region whether the entry is handled: true spends the area, false leaves it
// waiting for the next entry.
bool PickableObject::OnAutoPickupEntered(Collider& other) {
    if (IsRemoved || isAutoPickupActivated) return true;
    // Latch only on the hero himself: another collider on the Hero layer must not spend the area.
    if (!other.gameObject().GetComponent<HeroController>()) return false;
    autoPickupDelay = 0;
    isAutoPickupActivated = true;
    isAutoPickupCompleted = false;
    return true;
}

void PickableObject::Update() {
    if (!isAutoPickupActivated || isAutoPickupCompleted || IsRemoved) return;
    try {
        UpdateFlight();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error pickable update: ") + e.what());
    }
}

// Waits, then moves the item one step for each frame. It moves the item and nothing else;
// crediting still runs through OnTriggerEnter when the item's own collider meets the hero.
void PickableObject::UpdateFlight() {
    GameScene* scene = GameScene::Instance;
    // While input is disabled the delay does not count and the item hangs still; both go on
    // afterwards from where they stopped.
    if (!scene || !scene->heroController || !scene->IsInputEnabled) return;
    // At 0.02 seconds a frame the 2.5 seconds take about 125 frames. The distance is not looked at
    // before they are over.
    if (autoPickupDelay < AUTOPICKUP_DELAY) {
        autoPickupDelay += Time::deltaTime();
        return;
    }
    const Vector3 target = scene->heroController->transform().position();
    const Vector3 here = transform().position();
    const float distance = Vector3::Distance(here, target);
    // The hero may have run off during the delay. At 20 units or more the flight is given up for
    // good, since the activated flag stays set and OnAutoPickupEntered ignores later entries.
    if (distance >= 20) {
        isAutoPickupCompleted = true;
        return;
    }
    // Speed times frame time makes the pace independent of the frame rate: 14 * 0.02 = 0.28 units
    // a step. MoveTowards stops at the target and does not overshoot it.
    transform().set_position(Vector3::MoveTowards(here, target, AUTOPICKUP_SPEED * Time::deltaTime()));
    if (Vector3::Distance(transform().position(), target) < 0.3f) isAutoPickupCompleted = true;
}

// The wait of 3 seconds leaves the pick-up effect time to show before the object takes it along.
Routine PickableObject::DestroyLater() {
    co_await WaitForSeconds{WAIT_BEFORE_DESTROY};
    Destroy(&gameObject());
}

}  // namespace kvl

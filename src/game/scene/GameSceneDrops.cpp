// What the in-game scene does with loot: scattering the drops of a kill or a break, and crediting a pickup.

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "data/cards/GameCardItemHelper.h"
#include "engine/object/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "hud/panels/GamePickupPanel.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/items/CardsHelper.h"
#include "rules/items/ItemSearchHandler.h"
#include "scenes/framework/GameUIHelper.h"
#include "world/level/LevelPrefabs.h"
#include "world/objects/DestroyableObject.h"
#include "world/objects/PickableObject.h"

namespace kvl {

namespace {

// A drop lies on its heading, ahead of the source by three quarters of the source's radius.
void PlaceDrop(Transform& drop, Vector3 position, float heading, float colliderRadius) {
    const Quaternion rotation = Quaternion::Euler(0, heading, 0);
    // With a collider radius of 2 the drop lies 1.5 ahead of the position. DropInventoryItem
    // passes twice the hero's radius, which puts its drop at one and a half radii from him.
    drop.set_position(position + rotation * Vector3::forward * (0.75f * colliderRadius));
    drop.set_rotation(rotation);
}

}  // namespace

// Turns one kill or break into objects in the level. The results come either from a fixed item
// type or from a roll by ItemSearchHandler; each is then given its own angle relative to the
// hero's facing and placed as a consumable or as equipment in a holder. A failure is logged and
// not passed on: drops already placed stay, the rest are lost.
void GameScene::CreatePickableItem(Vector3 position, float colliderRadius, ZTConsts::DropItemsSource source,
                                   ZTConsts::BreakableTypes breakableType, const Enemy* enemy,
                                   const std::string& specialObjectId, ZTConsts::ItemCardTypes fixedItemType) {
    try {
        if (ZTContext::IsTutorial()) return;
        float heading = heroController ? heroController->transform().rotation().eulerAngles().y : 0.0f;
        // Brings the angle into 0 to 360, with 360 itself excluded. The added turn is for negative
        // input, as fmod keeps the sign: -30 stays -30, becomes 330 and remains 330, while 725
        // becomes 5, then 365, then 5 again.
        heading = std::fmod(std::fmod(heading, 360.0f) + 360.0f, 360.0f);
        // A working copy, since angles are removed from it as they are used.
        std::vector<float> spread(std::begin(DropSpreadAngles), std::end(DropSpreadAngles));

        std::vector<ItemDropResult> results;
        // A fixed type bypasses the roll altogether and yields exactly one consumable; None means
        // that the roll decides.
        if (fixedItemType != ZTConsts::ItemCardTypes::None) {
            ItemDropResult fixed;
            fixed.ResultType = ItemDropResult::ResultTypes::Consumable;
            fixed.FoundConsumableType = fixedItemType;
            results.push_back(fixed);
        } else {
            // Without a hero the roll still takes place, with a null character.
            const LevelCharacter* character = hero ? hero.get() : nullptr;
            results = ItemSearchHandler::GetDroppedItem(SceneLocationId(), character, source, breakableType, enemy,
                                                        specialObjectId);
        }

        bool equipmentDropped = false;
        for (const ItemDropResult& result : results) {
            if (result.ResultType == ItemDropResult::ResultTypes::Nothing) continue;
            float offset;
            if (!spread.empty()) {
                // Drawn without putting back, so two drops of one call do not take the same entry
                // of the table. The upper bound of Next is exclusive, which keeps the index below
                // the size.
                const int index = ZTGameContext::Rnd.Next(0, static_cast<int>(spread.size()));
                offset = spread[static_cast<size_t>(index)];
                spread.erase(spread.begin() + index);
            } else {
                // More drops than table angles: the rest get a random whole angle from -120 to
                // 119, where two may coincide.
                offset = static_cast<float>(ZTGameContext::Rnd.Next(-120, 120));
            }
            if (result.ResultType == ItemDropResult::ResultTypes::Consumable) {
                // The last argument is false because this is loot, not something the hero threw
                // away, so it may be set for automatic pickup.
                CreatePickableDropObject(result.FoundConsumableType, result.FoundGoldAmount, result.FoundKelvarsAmount,
                                         source, position, heading + offset, colliderRadius, false);
                continue;
            }
            const auto& card = result.FoundEquipment;
            // An equipment result without a card is skipped, though it has already used up one of
            // the angles.
            if (!card) continue;
            // Shields share the weapons' holder; all other equipment uses the second one.
            const bool weaponHolder =
                card->IsWeaponOrFirearm() || card->EquipmentCategory == ZTConsts::EquipCategories::Shield;
            GameObject* holderTemplate =
                Resources::Load(weaponHolder ? "Pickable/WeaponsHolder" : "Pickable/EquipsHolder");
            if (!holderTemplate) continue;
            GameObject& holder = Instantiate(*holderTemplate, &transform());
            auto* pickable = holder.GetComponent<PickableObject>();
            // A holder without the component could not be picked up, so the new object is removed
            // again and the loop goes on with the next result.
            if (!pickable) {
                Destroy(&holder);
                continue;
            }
            pickable->Equipment = card;
            pickable->Source = source;
            pickable->IsEquipment = true;
            // Amounts are zeroed because the holder carries a card and no currency.
            pickable->GoldAmount = 0;
            pickable->KelvarsAmount = 0;
            PlaceDrop(holder.transform(), position, heading + offset, colliderRadius);
            pickable->EnableAutoPickup();
            // One sound for the whole scatter: three pieces of equipment in one call start this
            // routine once.
            if (!equipmentDropped) StartRoutine(PlaySfxDelayed("Env/DropOthers", 0.2f));
            equipmentDropped = true;
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "The loot could not be dropped", this);
    }
}

// Shared by scattered loot and by items dropped from the inventory. Returns null when the type has
// no usable template, which DropInventoryItem relies on to keep the item.
PickableObject* GameScene::CreatePickableDropObject(ZTConsts::ItemCardTypes itemType, int gold, int kelvars,
                                                    ZTConsts::DropItemsSource source, Vector3 position, float heading,
                                                    float colliderRadius, bool isInventoryDrop) {
    GameObject* dropTemplate = LevelPrefabs::GetPickablePrefab(itemType);
    // Checked on the template before anything is created, so a failure leaves no stray object and
    // the copy's component can be dereferenced below without another test.
    PickableObject* templatePickable = dropTemplate ? dropTemplate->GetComponent<PickableObject>() : nullptr;
    if (!templatePickable) {
        LogHelper::LogDebugError("No pickable template for the item type " + EnumName(itemType));
        return nullptr;
    }
    GameObject& drop = Instantiate(*dropTemplate, &transform());
    auto& pickable = *drop.GetComponent<PickableObject>();
    pickable.Source = source;
    pickable.IsEquipment = false;
    pickable.ItemType = itemType;
    pickable.GoldAmount = gold;
    pickable.KelvarsAmount = kelvars;
    PlaceDrop(drop.transform(), position, heading, colliderRadius);
    // Gold and kelvars go to the slot's balance and need no inventory space, so a full inventory
    // does not hold them back.
    const bool alwaysTaken =
        itemType == ZTConsts::ItemCardTypes::GoldCoins || itemType == ZTConsts::ItemCardTypes::KelvarStone;
    // Automatic pickup is refused to items the hero has just dropped, which he would otherwise
    // take straight back, to quest items, and to anything he has no room for at this moment. A
    // missing hero counts as no room.
    if (!isInventoryDrop && !GameCardItemHelper::IsQuestItem(itemType) &&
        (alwaysTaken || (hero && hero->HasInventorySpace(itemType))))
        pickable.EnableAutoPickup();
    return &pickable;
}

void GameScene::DropInventoryItem(const std::shared_ptr<GameCardItem>& item) {
    try {
        if (!item || !heroController) return;
        // Angles relative to the hero's facing, all of them behind him: facing 90, the drop lies
        // at 270, -60 or 240 degrees.
        static constexpr float InventoryDropAngles[] = {180, -150, 150};
        const float heading =
            heroController->transform().rotation().eulerAngles().y + InventoryDropAngles[ZTGameContext::Rnd.Next(0, 3)];
        PickableObject* drop = CreatePickableDropObject(item->ItemType, 0, 0, ZTConsts::DropItemsSource::InventoryDrop,
                                                        heroController->transform().position(), heading,
                                                        2 * heroController->ColliderRadius, true);
        // Without a drop in the level the unit stays in the inventory rather than vanish.
        if (!drop) return;
        // Taken from the slot only after the drop exists, and before the broadcast, so that
        // listeners see the reduced inventory.
        if (ZTContext::Slot) ZTContext::Slot->UseConsumableItem(item, false);
        PlaySfx("Env/DropOthers");
        gameObject().BroadcastMessage("HeroInventoryUpdated");
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error dropping item: ") + e.what());
    }
}

// Credits a pickup by kind and then removes the object. The order of the tests matters: equipment
// is decided by its flag and card, and just what is left is judged by item type. The report is
// recorded first, so even repeated or refused pickups appear in levelObjectCalls_.
void GameScene::PickablePicked(PickableObject& pickable, HeroController& heroPicking) {
    levelObjectCalls_.push_back({"PickablePicked", &pickable, {}, {}, {}, &heroPicking});
    // A second report for the same object must not credit it again.
    if (pickable.IsRemoved) return;
    try {
        const auto& slot = ZTContext::Slot;
        const ZTConsts::ItemCardTypes type = pickable.ItemType;
        std::string sound = "Env/DropOthers";
        std::shared_ptr<GameCardEquipment> shownEquipment;
        std::shared_ptr<GameCardItem> shownItem;
        if (pickable.IsEquipment && pickable.Equipment) {
            ZTContext::PickedEquipment(pickable.Equipment);
            shownEquipment = pickable.Equipment;
        } else if (GameCardItemHelper::IsQuestItem(type)) {
            IncreaseTaskQuantity(pickable.QuestCounterId);
            // A quest item raises a task counter and is not added to the slot here; this card is
            // made for the pickup panel alone.
            shownItem = std::make_shared<GameCardItem>(type);
        } else if (CardsHelper::IsItemAddedToInventory(type)) {
            // A full inventory returns before RemoveFromGame, so the item stays in the level and
            // can be taken later.
            if (!hero || !hero->HasInventorySpace(type)) {
                PlaySfx("Game/Negative");
                GameUIHelper::CreateToast(ZRes::GetString("itemInventoryFull") + "!");
                return;
            }
            auto item = std::make_shared<GameCardItem>(type);
            // At least one unit is credited: a DropQuantity of 0 gives 1, a quantity of 5 gives 5.
            if (slot) slot->AddConsumableItem(item, std::max(1, item->DropQuantity));
            shownItem = item;
            gameObject().BroadcastMessage("HeroInventoryUpdated");
            if (CardsHelper::IsPotion(type)) sound = "Env/DropPotion";
        } else if (type == ZTConsts::ItemCardTypes::KelvarStone) {
            if (slot) slot->AddPlayerKelvars(pickable.KelvarsAmount);
            GameUIHelper::CreateTextEffect(GameUIHelper::HudEffectTextTypes::Kelvars, &heroPicking,
                                           static_cast<float>(pickable.KelvarsAmount), "");
            sound = "Env/PickupKelvars";
        } else if (type == ZTConsts::ItemCardTypes::GoldCoins) {
            if (slot) slot->AddPlayerGold(pickable.GoldAmount);
            GameUIHelper::CreateTextEffect(GameUIHelper::HudEffectTextTypes::Gold, &heroPicking,
                                           static_cast<float>(pickable.GoldAmount), "");
            sound = "Env/PickupCoin";
        }
        // Removal follows the credit, so an exception while crediting leaves the object in the
        // level. A type that matched no branch above is removed here too, with the default sound.
        pickable.RemoveFromGame(true);
        PlaySfx(sound);
        if (!pickable.DontDisplayPickupPanel)
            GamePickupPanel::DisplayPickup(pickupContainer.get(), shownEquipment, shownItem);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "The pickup could not be credited", this);
    }
}

void GameScene::DestroyableDestroyed(DestroyableObject& destroyable) {
    levelObjectCalls_.push_back({"DestroyableDestroyed", &destroyable, {}, {}, {}, {}});
    // For a quest object its own ObjectId serves as the task counter's id.
    if (destroyable.IsQuestItem) IncreaseTaskQuantity(destroyable.ObjectId);
}

}  // namespace kvl

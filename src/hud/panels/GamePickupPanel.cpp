/*
 * Builds and stacks the pick-up toasts. DisplayPickup first moves the toasts already under the
 * container out of the way, then creates a new one from its template and hands it the card.
 * SetItem fills that toast, places it below the screen edge, starts its rise and schedules its
 * destruction. From then on the toast runs through its own tweens and FadeOut routine, unless a
 * newer one pushes it up or fades it early.
 */
#include "hud/panels/GamePickupPanel.h"

#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "rules/characters/Hero.h"
#include "rules/items/CardsHelper.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GamePickupPanel);

namespace {

// Seconds from creation to destruction: fade-in, display and fade-out with a little to spare.
constexpr float kLifeEquip = 3.6f;
// The display time runs from the start of the fade-in, so without a pause an item toast is hidden
// after 1.5 + 0.3 = 1.8 s and an equipment toast after 2.8 s. Each life must stay above its sum,
// or the toast would vanish in mid-fade.
constexpr float kLifeItem = 2.6f;

}  // namespace

void GamePickupPanel::Awake() {
    BaseUI::Awake();
    GameObject& root = gameObject();
    SceneObjectExtensions::FindOnce(bgImage, root, "bgImage");
    SceneObjectExtensions::FindOnce(bgOverlay, root, "bgOverlay");
    SceneObjectExtensions::FindOnce(iconDefaultBg, root, "iconDefaultBg");
    SceneObjectExtensions::FindOnce(iconFrame, root, "iconFrame");
    SceneObjectExtensions::FindOnce(icon, root, "icon");
    SceneObjectExtensions::FindOnce(iconRarity, root, "iconRarity");
    SceneObjectExtensions::FindOnce(iconUnidentified, root, "iconUnidentified");
    SceneObjectExtensions::FindOnce(iconBetterEquip, root, "iconBetterEquip");
    SceneObjectExtensions::FindOnce(txtEquipName, root, "txtEquipName");
    SceneObjectExtensions::FindOnce(txtEquipDesc, root, "txtEquipDesc");
    SceneObjectExtensions::FindOnce(txtItemName, root, "txtItemName");
}

void GamePickupPanel::DisplayPickup(GameObject* container, std::shared_ptr<GameCardEquipment> equip,
                                    std::shared_ptr<GameCardItem> item) {
    if (!equip && !item) return;
    try {
        if (!container) throw std::invalid_argument("no container for the pick-up toast");
        // Collected before the new toast is created, which would otherwise count as the last one
        // and be pushed itself.
        const std::vector<GamePickupPanel*> shown = container->GetComponentsInChildren<GamePickupPanel>(false);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // The last in the list is taken for the newest: of three toasts, the first two fade
            // and the third moves up.
            if (i + 1 == shown.size())
                shown[i]->PushOver();
            else
                shown[i]->FadeOutImmediate();
        }
        auto* toast =
            LevelPrefabs::CreateInstance<GamePickupPanel>("GameScene/UI", "GamePickupPanel", &container->transform());
        if (!toast) throw std::runtime_error("no pick-up toast template");
        toast->SetItem(std::move(equip), std::move(item));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void GamePickupPanel::SetItem(std::shared_ptr<GameCardEquipment> equip, std::shared_ptr<GameCardItem> item) {
    try {
        Equip = std::move(equip);
        Item = std::move(item);
        // The order matters: Init finds the rect and group and sets the start position and zero
        // alpha, from which FadeIn then animates.
        InitItem();
        Init();
        FadeIn();
        Destroy(gameObject(), Equip ? kLifeEquip : kLifeItem);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void GamePickupPanel::InitItem() {
    // Both kinds share one template, so the parts that belong to one kind are hidden first and
    // each branch shows its own.
    for (Component* part : std::initializer_list<Component*>{txtItemName.get(), txtEquipName.get(), txtEquipDesc.get(),
                                                             iconRarity.get(), iconBetterEquip.get()})
        SetActive(part, false);
    // Equipment wins when both are given, here as in the display time and the life.
    if (Equip) {
        SetTextAndActive(txtEquipName.get(), Equip->Name);
        SetTextAndActive(txtEquipDesc.get(), CardsHelper::GetEquipAttributeDesc(*Equip, 75));
        if (iconRarity) {
            iconRarity->set_color(CardsHelper::GetRarityBackgroundColor(Equip->Rarity));
            iconRarity->gameObject().SetActive(true);
        }
        if (icon) icon->sprite = LevelPrefabs::GetEquipmentIcon(Equip.get());
        SetActive(iconUnidentified.get(), Equip->IsUnidentified);
        SetActive(iconBetterEquip.get(), IsBetter());
    } else if (Item) {
        SetTextAndActive(txtItemName.get(), Item->Name);
        if (icon) icon->sprite = LevelPrefabs::GetItemIcon(*Item);
        SetActive(iconUnidentified.get(), false);
    }
}

bool GamePickupPanel::IsBetter() const {
    const auto hero = ZTContext::Slot ? ZTContext::Slot->Hero : nullptr;
    if (!hero || !Equip) return false;
    const auto category = Equip->EquipmentCategory;
    // This comes before the empty-slot test: with a two-handed weapon worn the shield slot may
    // well be empty, and the shield would then count as better.
    if (category == ZTConsts::EquipCategories::Shield) {
        const auto weapon = hero->Weapon();
        if (weapon && weapon->IsTwoHanded) return false;
    }
    const auto worn = hero->EquipmentSlots ? hero->EquipmentSlots->Get(category) : nullptr;
    if (!worn) return true;
    return ZTContext::IsBetterEquipment(hero, worn, Equip);
}

void GamePickupPanel::Init() {
    if (!rect) rect = gameObject().GetComponent<RectTransform>();
    if (!scaler) scaler = GetComponentInParent<CanvasScaler>(true);
    if (!group) group = gameObject().GetComponent<CanvasGroup>();
    // With its pivot at the bottom, a toast 90 high starts at y -90, its top just at the screen
    // edge.
    if (rect) rect->set_anchoredPosition({rect->anchoredPosition().x, -rect->rect().height});
    if (group) group->set_alpha(0);
}

void GamePickupPanel::FadeIn() {
    if (group) Tween::Fade(*group, 1.0f, FadeInTime);
    if (rect) Tween::AnchoredMove(*rect, Vector2(rect->anchoredPosition().x, RestHeight), FadeInTime);
    StartPausableCoroutine(FadeOut(Equip ? DisplayTimeEquip : DisplayTimeItem));
}

void GamePickupPanel::PushOver() {
    if (!rect) return;
    // The rise may still be running; it is stopped and finished at once, so the push starts from
    // the resting height.
    Tween::Kill(*rect);
    const float x = rect->anchoredPosition().x;
    rect->set_anchoredPosition({x, RestHeight});
    // A toast 90 high goes to 90 + 40 + 40 = 170. The new one below reaches from 40 to 130, which
    // leaves a gap of 40.
    Tween::AnchoredMove(*rect, Vector2(x, rect->rect().height + RestHeight + RestHeight), FadeInTime);
}

void GamePickupPanel::FadeOutImmediate() { StartPausableCoroutine(FadeOut(0)); }

Routine GamePickupPanel::FadeOut(float delay) {
    if (delay > 0) co_await WaitForSeconds{delay};
    if (group) Tween::Fade(*group, 0.0f, FadeOutTime);
    co_await WaitForSeconds{FadeOutTime};
    // This just hides the toast; the destruction scheduled in SetItem removes it.
    gameObject().SetActive(false);
}

}  // namespace kvl

/*
 * Runs the hire flow from class to ally to slot. LoadHollowsAndEnvironments fetches the allies and
 * derives their classes, a class selection filters them into hollows, and an ally selection fills
 * the details and the stage. A purchase press opens the slot window, whose confirm event performs
 * the hire and reloads the lists. The handlers share allAllies, selectedClass and selectedHollow,
 * and Awake must have subscribed them before any selection can take effect.
 */
#include "screens/shop/ShopAlliesPanel.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>

#include "core/consts/ZTConstsQuests.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZHelpRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/characters/Ally.h"
#include "rules/items/CardsHelper.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"
#include "scenes/shells/ShopScene.h"
#include "screens/allies/AllyWidgetParts.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopAlliesPanel);

KVL2_DESCRIBED_FIELDS(ShopAlliesPanel, fields) {
    using P = ShopAlliesPanel;
    fields.Field("classesListPanel", &P::classesListPanel)
        .Field("allyListPanel", &P::allyListPanel)
        .Field("allyDetailsPanel", &P::allyDetailsPanel)
        .Field("allyDisplayEnv", &P::allyDisplayEnv)
        .Field("slotSelectionWindow", &P::slotSelectionWindow);
}

namespace {

// An ally without BuildStats counts as none. LoadHollowsAndEnvironments leaves none out of the
// class list, so such an ally gets no class entry of its own.
ZTConsts::CharacterClasses ClassOf(const Ally& ally) {
    return ally.BuildStats ? ally.BuildStats->CharClass : ZTConsts::CharacterClasses::none;
}

// All three currencies must cover their price, and an exact balance passes. Gold and kelvars come
// from the save slot, gems from the context.
bool CanPay(const Ally& ally) {
    const SaveSlotStatus& slot = ZTContext::RequireSlot();
    return slot.PlayerGold >= ally.GetGoldCost() && slot.PlayerKelvars >= ally.GetKelvarsCost() &&
           ZTContext::PlayerGems() >= ally.GetGemsCost();
}

// Allies are compared by CharId, so two separate objects for one character match. Two nulls also
// match, while a null never matches an ally.
bool SameAlly(const std::shared_ptr<Ally>& a, const std::shared_ptr<Ally>& b) {
    if (!a || !b) return !a && !b;
    return a->CharId == b->CharId;
}

// During the talk of the fourth fantasy quest every hire but the special class is free of gold and kelvars.
bool FreeHireTask() {
    const SaveSlotStatus& slot = ZTContext::RequireSlot();
    return slot.ActiveQuest && slot.ActiveQuest->QuestId == ZTConsts::Quests::FAN_P04 && slot.ActiveTask &&
           slot.ActiveTask->TaskCode() == ZTConsts::Quests::FAN_P04_Tasks::T02_TALK_WITH_SIGNMANDURAS;
}

}  // namespace

void ShopAlliesPanel::Awake() {
    try {
        ZTContext::Initialize();
        hollowIconsCache = std::make_shared<HollowIconsCache>();
        parentScene = GetComponentInParent<ShopScene>(true);
        // The stage belongs to the parent scene, so it is looked up there when the field has not
        // been filled already.
        if (!allyDisplayEnv && parentScene && parentScene->allyDisplayEnv)
            allyDisplayEnv = parentScene->allyDisplayEnv->GetComponentInChildren<AllyDisplayEnv>(true);
        // This handler and the ones below capture a bare this, which ties them to the token
        // release in OnDestroy.
        if (classesListPanel)
            subscriptions_.push_back(classesListPanel->OnCharClassSelected.Subscribe(
                [this](ZTConsts::CharacterClasses charClass, int index) {
                    ClassesListPanel_OnCharClassSelected(charClass, index);
                }));
        if (allyListPanel)
            subscriptions_.push_back(allyListPanel->OnHollowSelected.Subscribe(
                [this](std::shared_ptr<Ally> ally, int index) { HollowListPanel_OnHollowSelected(ally, index); }));
        if (allyDetailsPanel) {
            allyDetailsPanel->DetailsMode = HollowDetailsPanel::DetailsModes::ShopPurchase;
            subscriptions_.push_back(allyDetailsPanel->OnButtonPurchaseClicked.Subscribe(
                [this](AllyPtr ally) { HollowDetailsPanel_OnButtonPurchaseClicked(ally); }));
        }
        if (slotSelectionWindow)
            subscriptions_.push_back(slotSelectionWindow->OnPurchaseConfirmClicked.Subscribe(
                [this](std::shared_ptr<Ally> ally, int slotIdx) {
                    SlotSelectionWindow_OnPurchaseConfirmClicked(ally, slotIdx);
                }));
        // The widgets start empty, with no class, ally or stage figure until LoadData runs.
        if (classesListPanel) classesListPanel->SetItems({});
        if (allyListPanel) allyListPanel->SetItems(hollowIconsCache, {});
        if (allyDetailsPanel) allyDetailsPanel->SetHollow(nullptr);
        if (allyDisplayEnv) allyDisplayEnv->SetAlly(nullptr, false, false, false);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// The tokens must be released before the panel goes, or a later event would call a handler on a
// destroyed object.
void ShopAlliesPanel::OnDestroy() {
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

bool ShopAlliesPanel::IsDialogOpen() const {
    return IsWindowOpen(slotSelectionWindow.get()) || (allyDetailsPanel && allyDetailsPanel->IsDialogOpen());
}

// Gives null when the details panel or its button is absent, or when the transform is not a
// RectTransform, so callers have to test the result.
RectTransform* ShopAlliesPanel::GetBtnPurchaseTransform() const {
    if (!allyDetailsPanel || !allyDetailsPanel->btnAction1) return nullptr;
    return dynamic_cast<RectTransform*>(&allyDetailsPanel->btnAction1->transform());
}

void ShopAlliesPanel::RefreshList() {
    if (allyListPanel) allyListPanel->RefreshItems();
}

void ShopAlliesPanel::LoadData() {
    ScreenTabPanel::LoadData();
    try {
        // HollowListPanel_OnHollowSelected ignores an ally equal to the one held. Without this
        // reset, opening the tab again on the same first ally would not refill the details and the
        // stage.
        selectedHollow = nullptr;
        selectedClass = ZTConsts::CharacterClasses::none;
        LoadHollowsAndEnvironments();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopAlliesPanel::LoadHollowsAndEnvironments() {
    allAllies = CardsHelper::GetPurchasableAllies();
    // The free mark is set right after the fetch, before the allies are handed to a list or priced
    // by CanPay.
    if (FreeHireTask())
        for (const auto& ally : allAllies)
            if (ally && ClassOf(*ally) != ZTConsts::CharacterClasses::special) ally->HasFreeCost = true;
    // The set keeps each class once and in enum order, whatever the order of the allies: classes
    // 3, 1, 3 become 1, 3.
    std::set<ZTConsts::CharacterClasses> classes;
    for (const auto& ally : allAllies)
        if (ally && ClassOf(*ally) != ZTConsts::CharacterClasses::none) classes.insert(ClassOf(*ally));
    charClasses.assign(classes.begin(), classes.end());
    if (!classesListPanel) return;
    classesListPanel->SetItems(charClasses);
    // After a hire selectedClass still holds the class the player was in, so that class is asked
    // for again; after LoadData it is none.
    classesListPanel->TrySelectItem(selectedClass);
}

void ShopAlliesPanel::ClassesListPanel_OnCharClassSelected(ZTConsts::CharacterClasses charClass, int) {
    try {
        selectedClass = charClass;
        hollows.clear();
        for (const auto& ally : allAllies)
            if (ally && ClassOf(*ally) == charClass) hollows.push_back(ally);
        if (!allyListPanel) return;
        allyListPanel->SetItems(hollowIconsCache, hollows);
        allyListPanel->SelectFirstItem();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopAlliesPanel::HollowListPanel_OnHollowSelected(const std::shared_ptr<Ally>& ally, int) {
    try {
        // Selecting the held ally again changes nothing, which spares the details and the stage a
        // needless refill.
        if (SameAlly(ally, selectedHollow)) return;
        selectedHollow = ally;
        if (allyDetailsPanel) allyDetailsPanel->SetHollow(selectedHollow);
        if (allyDisplayEnv) allyDisplayEnv->SetAlly(selectedHollow, true, false, false);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopAlliesPanel::HollowDetailsPanel_OnButtonPurchaseClicked(const std::shared_ptr<Ally>& ally) {
    try {
        if (!ally) return;
        if (!CanPay(*ally)) {
            // With in-app purchases disabled, a press the player cannot pay for does nothing.
            if (ZTContext::IsIAPEnabled() && parentScene) parentScene->ShowIAPConfirmDialog();
            return;
        }
        if (!slotSelectionWindow || !selectedHollow) return;
        // The window opens for selectedHollow; the ally passed in serves only the null and price
        // checks above.
        slotSelectionWindow->Show(selectedHollow);
        // The help appears at most once in the panel's life, since the flag is set before the call
        // and is not reset here. A window without a slot container gives it a null target.
        if (ZTContext::GameHelpShopCompanions && !isHelpSlotSelectionShown && parentScene) {
            isHelpSlotSelectionShown = true;
            parentScene->ShowHighlightHelp(
                slotSelectionWindow->SlotsContainer ? &slotSelectionWindow->SlotsContainer->transform() : nullptr,
                ZHelpRes::GetString("help_companions6"), true, nullptr, 0.2f);
        }
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopAlliesPanel::SlotSelectionWindow_OnPurchaseConfirmClicked(const std::shared_ptr<Ally>& ally, int slotIdx) {
    try {
        // A second confirm, or one for an ally no longer for hire, finds nothing to hire and pays nothing.
        const std::shared_ptr<Ally> hired = selectedHollow;
        // The local hired pointer keeps the ally alive through the purchase, even if
        // selectedHollow changes on the way.
        if (!hired || !SameAlly(ally, hired)) return;
        const auto isHired = [&hired](const std::shared_ptr<Ally>& listed) { return SameAlly(listed, hired); };
        if (std::none_of(allAllies.begin(), allAllies.end(), isHired)) return;
        // The price is checked again because the balances may have changed since the slot window
        // opened.
        if (!CanPay(*hired)) return;
        // The costs are read before the purchase so that the gold update below reflects the price
        // as it stood: 300 gold, 0 kelvars and 2 gems give the flags true, false, true.
        const int gold = hired->GetGoldCost();
        const int kelvars = hired->GetKelvarsCost();
        const int gems = hired->GetGemsCost();
        ZTContext::BuyAlly(hired, slotIdx);
        // Both lists drop the ally before the reload. If the reload throws, a second confirm still
        // finds no match in allAllies and stops before paying.
        hollows.erase(std::remove_if(hollows.begin(), hollows.end(), isHired), hollows.end());
        allAllies.erase(std::remove_if(allAllies.begin(), allAllies.end(), isHired), allAllies.end());
        LoadHollowsAndEnvironments();
        if (parentScene) parentScene->UpdateCurrentGold(gold > 0, kelvars > 0, gems > 0);
        if (slotSelectionWindow) slotSelectionWindow->Hide();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// The stage is not assigned here; Awake takes it from the parent ShopScene.
KVL2_TEMPLATE("ShopScene/ShopAlliesPanel", [](GameObject& root) {
    ui_parts::Stretched(root);
    auto& panel = root.AddComponent<ShopAlliesPanel>();
    panel.classesListPanel = &widget_parts::AllyClassesPart(root);
    panel.allyListPanel = &widget_parts::HollowListPart(root);
    panel.allyDetailsPanel = &widget_parts::HollowDetailsPart(root);
    panel.slotSelectionWindow = &widget_parts::HollowSlotSelectionWindowPart(root);
});

}  // namespace kvl

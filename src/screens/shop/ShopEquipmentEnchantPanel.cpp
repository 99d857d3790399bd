/*
 * Enchants one affix of a chosen card in two steps. SetEquipment loads the card's affixes, a
 * selection passes card and affix to the enchant panel, and its button press opens either a price
 * question or a store offer. The press handler only parks the card and affix in
 * confirmingEquipment and confirmingAffix; the enchanting happens in EnchantConfirmWindow_Closed,
 * which then reloads the list. The two dialog fields mark an open question and block further
 * presses until a close handler clears them.
 */
#include "screens/shop/ShopEquipmentEnchantPanel.h"

#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/items/CardsHelper.h"
#include "rules/locations/LevelHelper.h"
#include "scenes/shells/ShopScene.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopEquipmentEnchantPanel);

KVL2_DESCRIBED_FIELDS(ShopEquipmentEnchantPanel, fields) {
    using P = ShopEquipmentEnchantPanel;
    fields.Field("listPanel", &P::listPanel)
        .Field("detailsPanel", &P::detailsPanel)
        .Field("enchantPanel", &P::enchantPanel)
        .Field("equipmentDisplayEnv", &P::equipmentDisplayEnv);
}

void ShopEquipmentEnchantPanel::Awake() {
    try {
        ZTContext::Initialize();
        parentScene = GetComponentInParent<ShopScene>(true);
        // The equipment stage is shared through the parent scene, so it is looked up there when no
        // reference was given.
        if (!equipmentDisplayEnv && parentScene && parentScene->equipmentDisplay)
            equipmentDisplayEnv = parentScene->equipmentDisplay->GetComponentInChildren<EquipmentDisplayEnv>(true);
        if (detailsPanel) detailsPanel->SetCurrentMode(GemDetailsPanel::GemDetailsModes::Enchant);
        if (listPanel) {
            subscriptions_.push_back(
                listPanel->OnItemSelected.Subscribe([this](std::shared_ptr<EquipmentAffix> affix, int index) {
                    ListPanel_OnItemSelected(std::move(affix), index);
                }));
            // The list and the panels are emptied at the start, so nothing is offered until
            // SetEquipment supplies a card.
            listPanel->SetItems(nullptr, {});
        }
        if (enchantPanel) {
            subscriptions_.push_back(enchantPanel->ButtonEnchantClicked.Subscribe(
                [this](std::shared_ptr<GameCardEquipment> card, std::shared_ptr<EquipmentAffix> affix) {
                    EnchantPanel_ButtonEnchantClicked(std::move(card), std::move(affix));
                }));
            enchantPanel->SetAffix(nullptr, nullptr);
        }
        if (detailsPanel) detailsPanel->SetAffix(nullptr);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// Only the widget subscriptions need releasing here, as they capture a bare this; the dialog
// callbacks hold a Ref and test it.
void ShopEquipmentEnchantPanel::OnDestroy() {
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

bool ShopEquipmentEnchantPanel::IsDialogOpen() const { return enchantConfirmWindow || confirmIapDialog; }

// A null card is allowed and leads to an empty affix list.
void ShopEquipmentEnchantPanel::SetEquipment(std::shared_ptr<GameCardEquipment> card) {
    Equipment = std::move(card);
    LoadData(false);
}

void ShopEquipmentEnchantPanel::LoadData(bool isUpgrade) {
    ScreenTabPanel::LoadData();
    try {
        // Without an upgrade the shared stage keeps the card the upgrades tab put there.
        if (isUpgrade && equipmentDisplayEnv) equipmentDisplayEnv->SetEquipment(Equipment, false, true);
        // The list is handed over even when it is empty, so the affixes of an earlier card do not
        // stay behind.
        affixes =
            Equipment ? CardsHelper::GetInfusableAffixes(*Equipment) : std::vector<std::shared_ptr<EquipmentAffix>>{};
        if (!listPanel) return;
        listPanel->SetItems(Equipment, affixes);
        listPanel->SelectFirstItem();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopEquipmentEnchantPanel::ListPanel_OnItemSelected(std::shared_ptr<EquipmentAffix> affix, int) {
    try {
        selectedAffix = std::move(affix);
        if (detailsPanel) detailsPanel->SetAffix(selectedAffix);
        // The card travels with the affix, so the button press brings back the pair that was on
        // show and need not read Equipment.
        if (enchantPanel) enchantPanel->SetAffix(Equipment, selectedAffix);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// Zero costs are left out, and the joining word appears only when both are present: 1200 gold and
// 3 kelvars name both amounts around it, while 0 gold and 3 kelvars name the kelvars alone. Gold
// goes through FormatValue, kelvars are written as plain digits.
std::string ShopEquipmentEnchantPanel::GetConfirmationMessage(const std::string& prefix, int goldCost,
                                                              int kelvarsCost) {
    std::string message = prefix + " " + ZRes::GetString("gemConfirm") + " ";
    if (goldCost > 0) message += ZTHelper::FormatValue(goldCost) + " " + ZRes::GetString("shopGold");
    if (kelvarsCost > 0) {
        if (goldCost > 0) message += " " + ZRes::GetString("shopAnd") + " ";
        message += std::to_string(kelvarsCost) + " " + ZRes::GetString("shopKelvars");
    }
    return message + "?";
}

void ShopEquipmentEnchantPanel::EnchantPanel_ButtonEnchantClicked(std::shared_ptr<GameCardEquipment> card,
                                                                  std::shared_ptr<EquipmentAffix> affix) {
    try {
        // One question at a time: a press while either box is open asks nothing more.
        if (IsDialogOpen() || !affix || !parentScene) return;
        int gold = 0;
        int kelvars = 0;
        // The call fills gold and kelvars by reference; both the balance check and the question
        // use these same figures.
        LevelHelper::GetEnchantSocketsCosts(*affix, gold, kelvars);
        const SaveSlotStatus& slot = ZTContext::RequireSlot();
        // A dialog can close after this panel is gone, so its callback holds a Ref and does
        // nothing once that is empty.
        Ref<ShopEquipmentEnchantPanel> self(this);
        if (slot.PlayerGold >= gold && slot.PlayerKelvars >= kelvars) {
            // The close callback delivers only the dialog and the answer, so the pair is kept in
            // members. This also fixes what is enchanted, even if the selection changes while the
            // question is open.
            confirmingEquipment = std::move(card);
            confirmingAffix = std::move(affix);
            ConfirmDialog* box = parentScene->CreateConfirmDialog(
                ZRes::GetString("stdDialogTitle"),
                GetConfirmationMessage(ZRes::GetString("enchantButton"), gold, kelvars),
                BaseUIScene::ConfirmDialogSizes::Medium);
            // The field is set before Show, so IsDialogOpen already reports the box when it
            // appears.
            enchantConfirmWindow = box;
            box->ConfirmDialogClosed += [self](ConfirmDialog& dialog, bool result) {
                if (self) self->EnchantConfirmWindow_Closed(dialog, result);
            };
            box->Show();
        } else if (ZTContext::IsIAPEnabled()) {
            // Reached when either currency falls short, for example enough gold but one kelvar too
            // few. If in-app purchases are disabled, the press has no effect.
            ConfirmDialog* box = parentScene->CreateConfirmDialog(ZRes::GetString("stdDialogTitle"),
                                                                  ZRes::GetString("shopnotenoughresources"),
                                                                  BaseUIScene::ConfirmDialogSizes::Medium);
            confirmIapDialog = box;
            box->ConfirmDialogClosed += [self](ConfirmDialog& dialog, bool result) {
                if (self) self->ConfirmIapDialog_Closed(dialog, result);
            };
            box->Show();
        }
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopEquipmentEnchantPanel::EnchantConfirmWindow_Closed(ConfirmDialog& dialog, bool result) {
    try {
        // The checks run in order, so EnchantAffix is called only after a yes with an affix
        // parked. Its false result skips the sound, the balance update and the reload.
        if (result && confirmingAffix && ZTContext::EnchantAffix(confirmingEquipment, confirmingAffix)) {
            PlaySfxFromParent("Scenes/EnchantWeapon");
            if (parentScene) parentScene->UpdateCurrentGold(true, true, false);
            // Passing true also refreshes the stage, which a plain SetEquipment leaves alone.
            LoadData(true);
        }
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
    // The clean-up stands outside the try, so it runs after a no, a failed enchant or an exception
    // too. If enchantConfirmWindow stayed set, IsDialogOpen would keep refusing presses.
    enchantConfirmWindow = nullptr;
    confirmingEquipment = nullptr;
    confirmingAffix = nullptr;
    // The dialog is destroyed last, since the reference must not be used after this.
    if (parentScene) parentScene->DestroyDialog(&dialog);
}

void ShopEquipmentEnchantPanel::ConfirmIapDialog_Closed(ConfirmDialog& dialog, bool result) {
    try {
        if (result && parentScene) parentScene->OpenIAPDialog();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
    // Both answers and a failed store opening come through here, so the box is removed and the
    // field cleared for the next press.
    if (parentScene) parentScene->DestroyDialog(&dialog);
    confirmIapDialog = nullptr;
}

// The equipment stage is not among these parts; Awake obtains it from the scene.
KVL2_TEMPLATE("ShopScene/ShopEquipmentEnchantPanel", [](GameObject& root) {
    ui_parts::Stretched(root);
    auto& panel = root.AddComponent<ShopEquipmentEnchantPanel>();
    panel.listPanel = &widget_parts::GemsListPart(root);
    panel.detailsPanel = &widget_parts::GemDetailsPart(root);
    panel.enchantPanel = &widget_parts::GemEnchantPart(root);
});

}  // namespace kvl

/*
 * Lists the hero's own cards to be enchanted or disassembled. LoadData selects a category, its
 * handler fills the card list and selects the first card, and the card handler shows that card in
 * the details and on the stage. Enchanting is handed over to the scene. Disassembly asks through a
 * dialog, and a yes breaks the card down, reloads the tab near the old position and shows the
 * yield. For that, selectedEquipmentIndex outlives the reload, while the selected category and
 * card are reset by it.
 */
#include "screens/shop/ShopUpgradesPanel.h"

#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/cards/GameCard.h"
#include "rules/items/CardsHelper.h"
#include "rules/items/DisassembleResult.h"
#include "scenes/shells/ShopScene.h"
#include "scenes/widgets/StdButton.h"
#include "screens/widgets/ScreenTabWiring.h"
#include "screens/widgets/WidgetParts.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ShopUpgradesPanel);

KVL2_DESCRIBED_FIELDS(ShopUpgradesPanel, fields) {
    using P = ShopUpgradesPanel;
    fields.Field("categoriesListPanel", &P::categoriesListPanel)
        .Field("equipmentListPanel", &P::equipmentListPanel)
        .Field("equipmentDetailsPanel", &P::equipmentDetailsPanel)
        .Field("equipmentDisplayEnv", &P::equipmentDisplayEnv)
        .Field("equipmentDisassembleDialog", &P::equipmentDisassembleDialog)
        .Field("equipmentDisassembleResultDialog", &P::equipmentDisassembleResultDialog);
}

namespace {
using Cat = ZTConsts::EquipCategories;
using Modes = ZTConsts::DetailsModes;
}  // namespace

void ShopUpgradesPanel::Awake() {
    try {
        ZTContext::Initialize();
        parentScene = GetComponentInParent<ShopScene>(true);
        // The scene's stage is looked up only when none is set already.
        if (!equipmentDisplayEnv && parentScene && parentScene->equipmentDisplay)
            equipmentDisplayEnv = parentScene->equipmentDisplay->GetComponentInChildren<EquipmentDisplayEnv>(true);
        if (equipmentDetailsPanel) {
            // The same mode is passed to the list below, so the list and the details treat the
            // card alike.
            equipmentDetailsPanel->DetailsMode = Modes::EquipUpgrade;
            subscriptions_.push_back(equipmentDetailsPanel->OnButtonEnchantClicked.Subscribe(
                [this](std::shared_ptr<GameCardEquipment> card) {
                    EquipmentDetailsPanel_OnButtonEnchantClicked(std::move(card));
                }));
            subscriptions_.push_back(equipmentDetailsPanel->OnButtonDisassembleClicked.Subscribe(
                [this](std::shared_ptr<GameCardEquipment> card) {
                    EquipmentDetailsPanel_OnButtonDisassembleClicked(std::move(card));
                }));
        }
        if (equipmentDisassembleDialog) {
            // The dialog leaves its buttons to its host.
            Ref<EquipmentDisassembleDialog> dialog = equipmentDisassembleDialog;
            if (dialog->btnConfirm)
                subscriptions_.push_back(dialog->btnConfirm->OnClick.Subscribe([dialog] {
                    if (dialog) dialog->ButtonConfirmClicked();
                }));
            // The dialog has no field for its cancel button, so it is found by name. The name must
            // match the one given in DisassembleDialogPart, or the button would get no handler.
            if (auto* cancel = SceneObjectExtensions::FindByName<StdButton>(&dialog->gameObject(), "btnCancel", true))
                subscriptions_.push_back(cancel->OnClick.Subscribe([dialog] {
                    if (dialog) dialog->ButtonCancelClicked();
                }));
            // The two buttons only tell the dialog; its answer comes back through this event
            // together with the card.
            subscriptions_.push_back(equipmentDisassembleDialog->EquipmentDisassembleDialogClosed.Subscribe(
                [this](EquipmentDisassembleDialog& dialog, bool result,
                       const std::shared_ptr<GameCardEquipment>& card) {
                    EquipmentDisassembleDialog_Closed(dialog, result, card);
                }));
        }
        tab_wiring::EquipmentLists(*this, subscriptions_, Modes::EquipUpgrade, false);
        // The details and the stage stay without a card until LoadData selects one.
        if (equipmentDetailsPanel) equipmentDetailsPanel->SetEquipment(nullptr);
        if (equipmentDisplayEnv) equipmentDisplayEnv->SetEquipment(nullptr, false, false);
    } catch (const std::exception& e) {
        // Logged only: the tab stays, but without the wiring that follows the failing step.
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void ShopUpgradesPanel::OnDestroy() {
    // Covers the dialog's buttons as well as the events whose handlers capture this.
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

// Only the confirmation counts; with just the yield window open the answer is false.
bool ShopUpgradesPanel::IsDialogOpen() const {
    return equipmentDisassembleDialog && equipmentDisassembleDialog->IsOpen();
}

void ShopUpgradesPanel::LoadData(Cat slotToSelect, bool selectSlotAndIndex) {
    ScreenTabPanel::LoadData();
    selectedCategory = nullptr;
    // Without this reset the card handler would return early when the card shown before is
    // selected again, and changed details would not be read anew.
    selectedEquipment = nullptr;
    // Copied before the selection below, which picks a first card and lets its handler overwrite
    // selectedEquipmentIndex. The value -1 means there is no position to restore.
    int previousIndex = selectSlotAndIndex ? selectedEquipmentIndex : -1;
    categories.clear();
    for (const EquipmentSlotCategory& category : CardsHelper::GetHeroEquipmentDisassembleCategories())
        categories.push_back(std::make_shared<EquipmentSlotCategory>(category));
    if (!categoriesListPanel) return;
    categoriesListPanel->SetItems(categories);
    int index = -1;
    // The wanted slot is taken only if it still holds cards. When its last card has been
    // disassembled, the search falls through to the next loop.
    for (std::size_t i = 0; selectSlotAndIndex && index < 0 && i < categories.size(); ++i)
        if (categories[i]->ItemsCount > 0 && categories[i]->Category == slotToSelect) index = static_cast<int>(i);
    // Takes the first category that has cards: with counts of 0, 3 and 2 that is index 1.
    for (std::size_t i = 0; index < 0 && i < categories.size(); ++i)
        if (categories[i]->ItemsCount > 0) index = static_cast<int>(i);
    // With every category empty the first one is selected, so its handler still runs and sets an
    // empty list.
    categoriesListPanel->SelectItemAtIndex(index < 0 ? 0 : index);
    // Index 0 needs no further step, because the category handler has already selected the first
    // card.
    if (previousIndex <= 0 || !equipmentListPanel) return;
    // Counted after the list was refilled. If the last of five cards (index 4) goes, 4 remain and
    // the index steps down to 3; if index 2 goes, it stays 2 and selects the card that moved up.
    // In an empty list it ends at 0, and the test after the loop selects nothing.
    const int count = static_cast<int>(equipmentListPanel->items.size());
    while (previousIndex > 0 && previousIndex >= count) --previousIndex;
    if (previousIndex < count) equipmentListPanel->SelectItemAtIndex(previousIndex);
}

void ShopUpgradesPanel::CategoriesListPanel_OnEquipCategorySelected(std::shared_ptr<EquipmentSlotCategory> category,
                                                                    int) {
    try {
        selectedCategory = std::move(category);
        // The cards are fetched again at each category selection, so a disassembled card drops out
        // on reload. Without a category the list is emptied.
        equipments = selectedCategory ? CardsHelper::GetEquippableEquipments(selectedCategory->Category)
                                      : std::vector<std::shared_ptr<GameCardEquipment>>{};
        if (!equipmentListPanel) return;
        equipmentListPanel->SetItems(Modes::EquipUpgrade, selectedCategory, equipments, true, false);
        equipmentListPanel->SelectFirstItem();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopUpgradesPanel::EquipmentListPanel_OnEquipmentSelected(std::shared_ptr<GameCardEquipment> card, int index) {
    try {
        // A null card is let through so that the details and the stage can be cleared; only the
        // shown card selected again is ignored.
        if (card && CardEquals(card.get(), selectedEquipment.get())) return;
        selectedEquipment = std::move(card);
        // Kept for LoadData, which uses it to return to this position after a disassembly.
        selectedEquipmentIndex = index;
        LoadEquipmentDetails(false);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// Shows selectedEquipment, so that has to be set before the call. The level-up flag goes to the
// stage only; a plain selection passes false.
void ShopUpgradesPanel::LoadEquipmentDetails(bool isLevelUp) {
    if (equipmentDetailsPanel) equipmentDetailsPanel->SetEquipment(selectedEquipment);
    if (equipmentDisplayEnv) equipmentDisplayEnv->SetEquipment(selectedEquipment, true, isLevelUp);
}

void ShopUpgradesPanel::RefreshListItem() {
    if (equipmentListPanel) equipmentListPanel->RefreshSelectedItem();
}

void ShopUpgradesPanel::CloseDisassembleResultDialog() {
    try {
        // CloseImmediate is called only on a window that is open, so this can be called at any
        // time.
        if (equipmentDisassembleResultDialog && equipmentDisassembleResultDialog->IsOpen())
            equipmentDisassembleResultDialog->CloseImmediate();
    } catch (const std::exception&) {
        // Leaving the tab never fails on the yield window.
    }
}

void ShopUpgradesPanel::EquipmentDetailsPanel_OnButtonEnchantClicked(std::shared_ptr<GameCardEquipment> card) {
    try {
        // The card goes to the scene, which opens the enchanting; without a scene the press has no
        // effect.
        if (parentScene) parentScene->OpenEquipmentEnchant(std::move(card));
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopUpgradesPanel::EquipmentDetailsPanel_OnButtonDisassembleClicked(std::shared_ptr<GameCardEquipment> card) {
    try {
        // One confirmation at a time: a press while it shows (or still fades) changes nothing.
        if (!equipmentDisassembleDialog || equipmentDisassembleDialog->IsVisible()) return;
        // The yield of an earlier disassembly is closed first, so it does not stay open beside the
        // new question.
        CloseDisassembleResultDialog();
        equipmentDisassembleDialog->Show(card);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ShopUpgradesPanel::EquipmentDisassembleDialog_Closed(EquipmentDisassembleDialog&, bool result,
                                                          const std::shared_ptr<GameCardEquipment>& card) {
    try {
        // A no, or an answer without a card, leaves the card and the lists untouched.
        if (!result || !card) return;
        // Both amounts are read before the disassembly, so they describe the card as it was when
        // confirmed.
        const int gold = card->GetDisassembleGold();
        const int kelvars = card->GetDisassembleKelvars();
        auto yield = std::make_shared<DisassembleResult>(ZTContext::DisassembleEquipment(card));
        // The slot is passed as a value, so LoadData can reset selectedCategory without losing it.
        // The card's own slot stands in when no category is selected.
        LoadData(selectedCategory ? selectedCategory->Category : card->EquipmentCategory, true);
        // Marks only the currencies the card gave: 150 gold and 0 kelvars pass true, false, false.
        if (parentScene) parentScene->UpdateCurrentGold(gold > 0, kelvars > 0, false);
        // Comes last, once the lists no longer offer the card. Without this dialog the disassembly
        // is complete all the same.
        if (equipmentDisassembleResultDialog) equipmentDisassembleResultDialog->Show(yield);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

namespace {

// Adds the CanvasGroup but does not hide anything by itself; both callers also set startingState
// to Hidden.
GameObject& HiddenWindow(GameObject& parent, const std::string& name) {
    GameObject& window = ui_parts::Part(parent, name);
    window.AddComponent<CanvasGroup>();
    return window;
}

Image& ImagePart(GameObject& parent, const std::string& name) {
    return ui_parts::Part(parent, name).AddComponent<Image>();
}

EquipmentDisassembleDialog& DisassembleDialogPart(GameObject& parent) {
    GameObject& window = HiddenWindow(parent, "EquipmentDisassembleDialog");
    auto& dialog = window.AddComponent<EquipmentDisassembleDialog>();
    // The window is built with the tab but stays hidden until a disassemble press calls Show.
    dialog.startingState = UIWindow::VisualState::Hidden;
    dialog.txtDialogTitle = &ui_parts::Label(window, "txtDialogTitle");
    dialog.txtEquipmentName = &ui_parts::Label(window, "txtEquipmentName");
    dialog.txtLevel = &ui_parts::Label(window, "txtLevel");
    dialog.imgIcon = &ImagePart(window, "imgIcon");
    dialog.txtEarningTitle = &ui_parts::Label(window, "txtEarningTitle");
    dialog.CostPanel = &widget_parts::CostPart(window, "CostPanel");
    dialog.txtEarningAffixes = &ui_parts::Label(window, "txtEarningAffixes");
    dialog.btnConfirm = &widget_parts::StdButtonPart(window, "btnConfirm");
    // No reference is kept: Awake looks this button up by its name.
    widget_parts::StdButtonPart(window, "btnCancel");
    return dialog;
}

// Gold and kelvars each get a panel of their own around the icon and the amount, so either can be
// shown or hidden as a whole.
EquipmentDisassembleResultDialog& DisassembleResultDialogPart(GameObject& parent) {
    GameObject& window = HiddenWindow(parent, "EquipmentDisassembleResultDialog");
    auto& dialog = window.AddComponent<EquipmentDisassembleResultDialog>();
    dialog.startingState = UIWindow::VisualState::Hidden;
    dialog.txtEarningTitle = &ui_parts::Label(window, "txtEarningTitle");
    GameObject& gold = ui_parts::Part(window, "pnlEarningGold");
    dialog.pnlEarningGold = &gold;
    dialog.imgEarningGold = &ImagePart(gold, "imgEarningGold");
    dialog.txtEarningGold = &ui_parts::Label(gold, "txtEarningGold");
    GameObject& kelvars = ui_parts::Part(window, "pnlEarningKelvars");
    dialog.pnlEarningKelvars = &kelvars;
    dialog.imgEarningKelvars = &ImagePart(kelvars, "imgEarningKelvars");
    dialog.txtEarningKelvars = &ui_parts::Label(kelvars, "txtEarningKelvars");
    // The most gems a disassembly gives back.
    for (int i = 0; i < 3; ++i) {
        // The rows are named pnlEarningAffix0 to pnlEarningAffix2, while the icon and label inside
        // have the same names in each row.
        GameObject& row = ui_parts::Part(window, "pnlEarningAffix" + std::to_string(i));
        // The three lists grow together, so one index stands for the same row, icon and label in
        // all of them.
        dialog.pnlEarningAffixes.emplace_back(&row);
        dialog.imgEarningAffixes.emplace_back(&ImagePart(row, "imgEarningAffix"));
        dialog.txtEarningAffixes.emplace_back(&ui_parts::Label(row, "txtEarningAffix"));
        // The rows start inactive, so an unused one leaves no empty line in the window.
        row.SetActive(false);
    }
    return dialog;
}

}  // namespace

// Both dialogs are children of the tab itself. The scene and the stage are left to Awake, which
// also connects the dialog's buttons.
KVL2_TEMPLATE("ShopScene/ShopUpgradesPanel", [](GameObject& root) {
    ui_parts::Stretched(root);
    auto& panel = root.AddComponent<ShopUpgradesPanel>();
    panel.categoriesListPanel = &widget_parts::EquipmentCategoriesPart(root);
    panel.equipmentListPanel = &widget_parts::EquipmentListPart(root);
    panel.equipmentDetailsPanel = &widget_parts::EquipmentDetailsPart(root, "EquipmentDetailsPanel");
    panel.equipmentDisassembleDialog = &DisassembleDialogPart(root);
    panel.equipmentDisassembleResultDialog = &DisassembleResultDialogPart(root);
});

}  // namespace kvl

/*
 * Lets the hero learn spells: choosing a category loads its tree, choosing a spell fills the
 * details, and the learn button opens a confirmation that costs one spell point when accepted. The
 * button handler stores the pending question in confirmingSpell and confirmDlg, and
 * DlgLearn_ConfirmDialogClosed reads the answer, checks StillLearnable, changes the hero and
 * clears both. Each tree load fetches the spells again, so a change to the hero shows after
 * LoadSpellsTree. Awake must run before LoadData for the selections to reach these handlers.
 */
#include "screens/manage/ManageHeroSpellsPanel.h"

#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Resources.h"
#include "engine/ui/widgets/UiParts.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Hero.h"
#include "rules/items/CardsHelper.h"
#include "scenes/shells/HeroManagementScene.h"
#include "screens/spells/SpellWidgetParts.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ManageHeroSpellsPanel);

KVL2_DESCRIBED_FIELDS(ManageHeroSpellsPanel, fields) {
    using P = ManageHeroSpellsPanel;
    fields.Field("categoriesListPanel", &P::categoriesListPanel)
        .Field("spellsTreePanel", &P::spellsTreePanel)
        .Field("spellDetailsPanel", &P::spellDetailsPanel);
}

using SpellPtr = std::shared_ptr<GameCardSpell>;

void ManageHeroSpellsPanel::Awake() {
    try {
        ZTContext::Initialize();
        // Kept because confirmations are created and destroyed through the scene; without it the
        // learn button does nothing.
        parentScene = GetComponentInParent<HeroManagementScene>(true);
        if (categoriesListPanel)
            subscriptions_.push_back(categoriesListPanel->OnSpellCategorySelected.Subscribe(
                [this](ZTConsts::SpellCategories category, int index) {
                    CategoriesListPanel_OnSpellCategorySelected(category, index);
                }));
        if (spellsTreePanel)
            subscriptions_.push_back(spellsTreePanel->OnSpellSelected.Subscribe(
                [this](SpellPtr spell) { SkillsTreePanel_OnSpellSelected(spell); }));
        if (spellDetailsPanel) {
            subscriptions_.push_back(spellDetailsPanel->OnButtonLearnClicked.Subscribe(
                [this](SpellPtr spell) { SpellDetailsPanel_OnButtonLearnClicked(spell); }));
            subscriptions_.push_back(spellDetailsPanel->ReloadSpellsTree.Subscribe(
                [this](SpellPtr spell) { SpellDetailsPanel_ReloadSpellsTree(spell); }));
        }
        if (categoriesListPanel) categoriesListPanel->SetItems({});
        if (spellsTreePanel) spellsTreePanel->SetItems(ZTConsts::SpellCategories::combat, {});
        if (spellDetailsPanel) spellDetailsPanel->SetSpell(nullptr);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void ManageHeroSpellsPanel::OnDestroy() {
    // As these callbacks hold a raw this, they must not outlive the panel.
    for (EventToken& token : subscriptions_) token.Unsubscribe();
    subscriptions_.clear();
}

bool ManageHeroSpellsPanel::IsDialogOpen() const {
    // confirmDlg stays set from the press on learn until the answer has been handled, so the
    // pending question counts as an open dialog.
    return static_cast<bool>(confirmDlg) || (spellDetailsPanel && spellDetailsPanel->IsDialogOpen());
}

void ManageHeroSpellsPanel::LoadData() {
    ScreenTabPanel::LoadData();
    try {
        selectedSpell = nullptr;
        selectedCategory = ZTConsts::SpellCategories::combat;
        categories = CardsHelper::GetHeroSpellCategories();
        if (!categoriesListPanel) return;
        categoriesListPanel->SetItems(categories);
        // This selection is what loads the tree, by way of
        // CategoriesListPanel_OnSpellCategorySelected; LoadData does not fetch any spells itself.
        categoriesListPanel->SelectFirstItem();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ManageHeroSpellsPanel::CategoriesListPanel_OnSpellCategorySelected(ZTConsts::SpellCategories category, int) {
    try {
        selectedCategory = category;
        LoadSpellsTree(nullptr);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// Shows the tree of selectedCategory. A reload passes the spell to stay on, while null starts at
// the first entry.
void ManageHeroSpellsPanel::LoadSpellsTree(const SpellPtr& spell) {
    spells = CardsHelper::GetHeroSpellTree(selectedCategory);
    if (!spellsTreePanel) return;
    spellsTreePanel->SetItems(selectedCategory, spells);
    if (spell)
        spellsTreePanel->SelectItem(spell);
    else
        spellsTreePanel->SelectFirstItem();
}

// Does not skip a spell that is already selected: after learning, the same spell is selected again
// and its details have to be rebuilt.
void ManageHeroSpellsPanel::SkillsTreePanel_OnSpellSelected(const SpellPtr& spell) {
    try {
        selectedSpell = spell;
        if (spellDetailsPanel) spellDetailsPanel->SetSpell(spell);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

void ManageHeroSpellsPanel::SpellDetailsPanel_ReloadSpellsTree(const SpellPtr& spell) {
    try {
        LoadSpellsTree(spell);
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// Puts the question in smaller type on the first line and the spell in coloured italics on the
// second; a spell named Spark at level 2 reads as Spark, a comma, the stdLevel text and 2.
std::string ManageHeroSpellsPanel::GetConfirmLearnMessage(const GameCardSpell& spell) const {
    return "<size=70%>" + ZRes::GetString("heroesConfirmSpell") + "</size>\n<color=#f1d852><i>" + spell.Name + ", " +
           ZRes::GetString("stdLevel") + " " + std::to_string(spell.SpellLevel) + "</i></color>";
}

void ManageHeroSpellsPanel::SpellDetailsPanel_OnButtonLearnClicked(const SpellPtr& spell) {
    try {
        // One question at a time: a second press while one is open would otherwise learn twice.
        if (confirmDlg || !spell || !parentScene) return;
        // Shared ownership keeps the card alive until the answer, even if the tree is reloaded in
        // the meantime.
        confirmingSpell = spell;
        ConfirmDialog* dialog = parentScene->CreateConfirmDialog(
            ZRes::GetString("stdDialogTitle"), GetConfirmLearnMessage(*spell), BaseUIScene::ConfirmDialogSizes::Medium);
        confirmDlg = dialog;
        // This subscription is not in subscriptions_, so OnDestroy does not remove it. The Ref
        // lets the callback notice that the panel is gone, where a raw this would dangle.
        Ref<ManageHeroSpellsPanel> self(this);
        dialog->ConfirmDialogClosed += [self](ConfirmDialog& closed, bool result) {
            if (self) self->DlgLearn_ConfirmDialogClosed(closed, result);
        };
        // Shown last, once confirmDlg is set and the handler attached, so that no answer can be
        // missed.
        dialog->Show();
    } catch (const std::exception& e) {
        HandleExceptionInScene(e);
    }
}

// The card was learnable when its button showed; by now the points, the hero or the spell may have changed.
bool ManageHeroSpellsPanel::StillLearnable(const GameCardSpell& card) const {
    const auto hero = ZTContext::Hero();
    if (!hero || hero->AvailableSpellPoints <= 0) return false;
    for (const auto& entry : CardsHelper::GetHeroSpellTree(card.SpellCategory)) {
        // Matched by SpellType and not by level, because the entry in the tree may have moved to
        // another level since the question was asked.
        if (!entry || entry->SpellType != card.SpellType) continue;
        const SpellPtr next = HeroSpellDetailsPanel::CardToLearn(entry);
        // The confirmed level must still be the next one. If the question named level 3 and
        // CardToLearn now gives level 4, the answer is no, so a confirmation cannot buy a level
        // other than the one it showed.
        if (!next || next->SpellLevel != card.SpellLevel) return false;
        std::string reason;
        // CheckLearn fills these in for its callers; only its return value matters here.
        bool requirementOk = false, maxReached = false, prevRequired = false;
        return HeroSpellDetailsPanel::CheckLearn(*entry, reason, requirementOk, maxReached, prevRequired);
    }
    // Reached when the tree holds no entry of this spell type.
    return false;
}

void ManageHeroSpellsPanel::DlgLearn_ConfirmDialogClosed(ConfirmDialog& dialog, bool result) {
    if (result && confirmingSpell) {
        try {
            if (StillLearnable(*confirmingSpell)) {
                const auto hero = ZTContext::Hero();
                // Comes before the point is taken, so a throw here leaves the points unspent.
                // StillLearnable has made sure of at least one point, so the count cannot drop
                // below zero.
                hero->EquipSpell(confirmingSpell);
                hero->AvailableSpellPoints -= 1;
                PlaySfxFromParent("Scenes/LearnSpell");
                // Needs confirmingSpell, so it has to run before the clearing below.
                LoadSpellsTree(confirmingSpell);
            } else {
                LogHelper::LogDebug("The spell can no longer be learned: " + confirmingSpell->Name);
            }
        } catch (const std::exception& e) {
            // The exception stops here so that the cleanup still runs; with confirmDlg left set,
            // each later press on learn would be ignored.
            LogHelper::LogException(e, this);
        }
    }
    // Runs for a refusal and a failure as well as for a success. The dialog is destroyed through
    // the parameter, so confirmDlg can be cleared first.
    confirmingSpell = nullptr;
    confirmDlg = nullptr;
    if (parentScene) parentScene->DestroyDialog(&dialog);
}

KVL2_TEMPLATE("HeroManagementScene/ManageHeroSpellsPanel", [](GameObject& root) {
    ui_parts::Stretched(root);
    auto& panel = root.AddComponent<ManageHeroSpellsPanel>();
    panel.categoriesListPanel = &widget_parts::SpellCategoriesPart(root);
    panel.spellsTreePanel = &widget_parts::SpellTreePart(root);
    panel.spellDetailsPanel = &widget_parts::HeroSpellDetailsPart(root);
});

}  // namespace kvl

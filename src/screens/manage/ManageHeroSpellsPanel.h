#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "screens/spells/HeroSpellCategoriesListPanel.h"
#include "screens/spells/HeroSpellDetailsPanel.h"
#include "screens/spells/HeroSpellsTreePanel.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

class GameCardSpell;
class HeroManagementScene;

// The spells tab of hero management: a category, its spell tree and the selected spell's details; a spell
// is learned, or raised a level, for one spell point after a confirmation. Nothing is saved here.
class ManageHeroSpellsPanel : public ScreenTabPanel {
public:
    std::vector<ZTConsts::SpellCategories> categories;
    ZTConsts::SpellCategories selectedCategory = ZTConsts::SpellCategories::combat;
    std::vector<std::shared_ptr<GameCardSpell>> spells;
    std::shared_ptr<GameCardSpell> selectedSpell;
    Ref<HeroManagementScene> parentScene;
    Ref<HeroSpellCategoriesListPanel> categoriesListPanel;
    Ref<HeroSpellsTreePanel> spellsTreePanel;
    Ref<HeroSpellDetailsPanel> spellDetailsPanel;
    /// The open learn confirmation, if any.
    Ref<ConfirmDialog> confirmDlg;
    /// The card being confirmed.
    std::shared_ptr<GameCardSpell> confirmingSpell;

    /// Opens on the first category and its first spell.
    void LoadData() override;
    /// True while the learn confirmation or the bindings dialog is open.
    bool IsDialogOpen() const override;
    void CategoriesListPanel_OnSpellCategorySelected(ZTConsts::SpellCategories category, int itemIdx);
    /// Rebuilds the shown category's tree and selects the spell of that type, or the first one.
    void LoadSpellsTree(const std::shared_ptr<GameCardSpell>& spell);
    void SkillsTreePanel_OnSpellSelected(const std::shared_ptr<GameCardSpell>& spell);
    void SpellDetailsPanel_ReloadSpellsTree(const std::shared_ptr<GameCardSpell>& spell);
    /// Asks to confirm learning the card; nothing while a confirmation is open.
    void SpellDetailsPanel_OnButtonLearnClicked(const std::shared_ptr<GameCardSpell>& spell);
    std::string GetConfirmLearnMessage(const GameCardSpell& spell) const;
    /// Learns the confirmed card when it still can be learned; the dialog goes in every case.
    void DlgLearn_ConfirmDialogClosed(ConfirmDialog& dialog, bool result);

    void Awake() override;
    void OnDestroy() override;

private:
    bool StillLearnable(const GameCardSpell& card) const;
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl

#pragma once

#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/widgets/Text.h"
#include "hud/panels/GameFillableBar.h"
#include "scenes/dialogs/EditCharNameDialog.h"
#include "scenes/framework/BaseUI.h"
#include "screens/equipment/EquipmentIconPanel.h"
#include "screens/hero/HeroStatIconPanel.h"

namespace kvl {

// The hero at a glance on the hero-management main menu: name (renamable), level and experience, the four
// headline values, the unspent points, the attributes, the weapons and, on request, a two-column sheet of
// computed values and of what each attribute adds. It only reads the hero, except for its name.
class HeroDetailsPanel : public BaseUI {
public:
    Ref<EditCharNameDialog> editNameDialog;
    Ref<Text> txtHeroName;
    Ref<Text> txtHeroLevel;
    Ref<GameFillableBar> xpBar;
    Ref<Text> txtAttack;
    Ref<Text> txtDefense;
    Ref<Text> txtHP;
    Ref<Text> txtMP;
    Ref<Text> txtAttackValue;
    Ref<Text> txtDefenseValue;
    Ref<Text> txtHPValue;
    Ref<Text> txtMPValue;
    Ref<Text> txtAvailableStatsPoints;
    Ref<EquipmentIconPanel> weaponSingle;
    Ref<EquipmentIconPanel> weaponDouble1;
    Ref<EquipmentIconPanel> weaponDouble2;
    /// Str, Dex, Int, Con in that order.
    std::vector<Ref<HeroStatIconPanel>> heroStats;
    bool isStatsDetailsVisible = false;
    Ref<GameObject> pnlStatsDetails;
    Ref<GameObject> gridStatsDetails;
    Ref<GameObject> gridInfoDetails;
    Ref<GameObject> statsDetailsTextPrefab;
    Ref<GameObject> statsInfoTextPrefab;

    void Awake() override;
    void OnDestroy() override;
    void LoadData();
    /// True while the rename dialog is open.
    bool IsDialogOpen() const;

    void ButtonEditCharNameClicked();
    void EditNameDialog_EditCharNameDialogClosed(EditCharNameDialog& dialog, bool result,
                                                 const std::string& newCharName);
    void BtnDetailsClicked();
    void AddStats(const std::string& text);
    void AddInfo(const std::string& text);
    void SetStatsText(Text* text, int value, bool isIncreased) const;
    Routine LoadStatsDetails();

private:
    void AddLine(GameObject* prefab, GameObject* grid, const std::string& text);
    void FillStatsDetails();
    EventToken dialogClosed_;
};

}  // namespace kvl

#pragma once

#include <vector>

#include "core/consts/ZTConsts.h"
#include "data/characters/StdStats.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "screens/hero/HeroStatDetailsPanel.h"
#include "screens/hero/HeroStatListPanel.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

class HeroManagementScene;

// The stats tab of hero management: the unspent stat points are staged on the four attributes by + and -,
// and the whole batch goes into the hero when another tab is shown. Nothing is saved here.
class ManageHeroStatsPanel : public ScreenTabPanel {
public:
    ZTConsts::CharStatsTypes selectedStat = ZTConsts::CharStatsTypes::Str;
    Ref<HeroManagementScene> parentScene;
    Ref<HeroStatListPanel> statsListPanel;
    Ref<HeroStatDetailsPanel> statDetailsPanel;
    /// The pending points of this edit.
    StdStats editStats;
    /// Points still to spend in this edit.
    int availableStatsPoints = 0;
    /// A + or - was pressed since the edit began.
    bool editedStats = false;

    /// Starts a new edit on the first attribute.
    void LoadData() override;
    bool IsDialogOpen() const override;
    /// Writes the pending points into the hero; true when any point was spent.
    bool StatsPanelClosed();
    void SkillsListPanel_OnStatSelected(ZTConsts::CharStatsTypes stat, int itemIdx);
    void LoadStatDetails();
    /// One pending point more on the attribute, while points are left.
    void StatDetailsPanel_OnButtonAddClicked(ZTConsts::CharStatsTypes stat);
    /// One pending point less on the attribute, while it has pending points.
    void StatDetailsPanel_OnButtonRemoveClicked(ZTConsts::CharStatsTypes stat);

    void Awake() override;
    void OnDestroy() override;

private:
    void Changed(ZTConsts::CharStatsTypes stat);
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl

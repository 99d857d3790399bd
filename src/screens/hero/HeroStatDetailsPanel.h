#pragma once

#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "data/characters/CharStats.h"
#include "data/characters/StdStats.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"
#include "scenes/widgets/StdButton.h"

namespace kvl {

// The selected attribute of the stat-points screen: its own, equipment and total points with the pending
// ones, what its total does, and the + and - buttons (+ enabled while points are left, - shown while this
// attribute has pending points).
class HeroStatDetailsPanel : public BaseUI {
public:
    Event<ZTConsts::CharStatsTypes> OnButtonAddClicked;
    Event<ZTConsts::CharStatsTypes> OnButtonRemoveClicked;
    ZTConsts::CharStatsTypes Stat = ZTConsts::CharStatsTypes::Str;
    StdStats EditStats;
    Ref<Text> txtAvailablePoints;
    Ref<Text> txtAvailablePointsValue;
    Ref<Text> txtStatName;
    Ref<Text> txtCharPoints;
    Ref<Text> txtEquipPoints;
    Ref<Text> txtTotalPoints;
    Ref<Text> txtStatEffect;
    Ref<Image> imgStatIcon;
    Ref<StdButton> btnAdd;
    Ref<StdButton> btnRemove;

    /// Fills the details of the attribute with the pending points and the points still to spend.
    void SetStat(ZTConsts::CharStatsTypes stat, const StdStats& editStats, int availableStatsPoints);
    void BtnAddClicked();
    void BtnRemoveClicked();
    /// The details open no dialog.
    bool IsDialogOpen() const { return false; }

    /// The attribute's value in the block (Str for a value outside the four).
    static int ValueOf(const StdStats& stats, ZTConsts::CharStatsTypes stat);
    /// The hero's own value of the attribute: the assigned points plus the base.
    static int BaseOf(const CharStats& stats, ZTConsts::CharStatsTypes stat);
    /// The prefix and the attribute's name in lower case ("stat_" and Str give "stat_str").
    static std::string StatKey(const std::string& prefix, ZTConsts::CharStatsTypes stat);
    /// The arguments of the attribute's effect pattern for a total of the attribute.
    static std::vector<std::string> EffectArguments(ZTConsts::CharStatsTypes stat, int total);

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl

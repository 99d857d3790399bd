#pragma once

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

// One attribute of the stat-points list: its picture, name and the points it would have with the pending
// ones. Only the selected background switches; a greyed one cannot be clicked.
class HeroStatSelectableIconPanel : public SelectableIconPanel {
public:
    Event<ZTConsts::CharStatsTypes, int> OnStatButtonClicked;
    Ref<Image> imgStatIcon;
    Ref<Text> txtName;
    Ref<Text> txtPoints;
    ZTConsts::CharStatsTypes Stat = ZTConsts::CharStatsTypes::Str;
    int Points = 0;

    /// Shows the attribute with its points at its place in the list.
    void SetCurrentStat(ZTConsts::CharStatsTypes stat, int points, int itemIdx);
    /// Shows new points.
    void UpdateStatPoints(int points);
    Event<ZTConsts::CharStatsTypes, int>& ClickEvent() { return OnStatButtonClicked; }

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;

private:
    void Bind();
};

}  // namespace kvl

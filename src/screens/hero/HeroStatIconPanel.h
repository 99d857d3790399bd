#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// One attribute of the hero sheet: its icon and the points it has now.
class HeroStatIconPanel : public BaseUI {
public:
    Ref<Image> imgStat;
    Ref<Text> txtPoints;
    /// A ZTConsts::CharStatsTypes value.
    int StatType = 0;
    int Points = 0;

    void SetCurrentStat(int statType, int points);

    void Awake() override;
};

}  // namespace kvl

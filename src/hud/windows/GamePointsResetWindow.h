#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// The points-reset layout: the costs of re-assigning the stat points, the spell points and both, under the
// merchant's picture. It has no behaviour; resetting the points is itself a tab of the shop screen.
class GameRespecWindow : public BaseUI {
public:
    Ref<Text> txtCostStats;
    Ref<Text> txtCostSkills;
    Ref<Text> txtCostStatsAndSkills;
    Ref<Image> imgMerchant;
    Ref<Image> imgMerchantGhost;
};

}  // namespace kvl

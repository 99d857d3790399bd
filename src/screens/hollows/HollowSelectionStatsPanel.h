#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "scenes/framework/BaseUI.h"
#include "screens/hollows/HollowStatIconPanel.h"

namespace kvl {

// The stats of the ally holding one slot of the slot window; hidden for a free slot.
class HollowSelectionStatsPanel : public BaseUI {
public:
    std::shared_ptr<kvl::Ally> Ally;
    Ref<HollowStatIconPanel> statIconAttack;
    Ref<HollowStatIconPanel> statIconDefense;
    Ref<HollowStatIconPanel> statIconSpeed;
    Ref<HollowStatIconPanel> statIconHealth;

    void SetHollow(std::shared_ptr<kvl::Ally> ally);
};

}  // namespace kvl

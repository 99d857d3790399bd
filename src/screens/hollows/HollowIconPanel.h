#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"
#include "screens/hollows/HollowIconsCache.h"

namespace kvl {

// A plain ally icon, not selectable: an ally with its portrait, level, rarity and death mark, or an empty
// slot.
class HollowIconPanel : public BaseUI {
public:
    Ref<Image> imgBg;
    Ref<Image> imgRarityBg;
    Ref<Image> imgHollowIcon;
    Ref<Image> imgEmptySlot;
    Ref<Image> imgDeath;
    Ref<Text> txtLevel;
    std::shared_ptr<Ally> Hollow;
    int ItemIdx = 0;

    /// Shows the ally, or the empty slot for none; the portrait comes from the cache (a new one for none).
    void SetCurrentHollow(std::shared_ptr<Ally> hollow, int itemIdx, std::shared_ptr<HollowIconsCache> cache);
};

}  // namespace kvl

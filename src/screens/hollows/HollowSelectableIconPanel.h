#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/hollows/HollowIconsCache.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

// One ally of an ally list: portrait, name, level, rarity colour and death mark, greyed while the player
// cannot pay for it, yet still clickable and selectable.
class HollowSelectableIconPanel : public SelectableIconPanel {
public:
    Event<std::shared_ptr<Ally>, int> OnHollowButtonClicked;
    Ref<Image> imgDeath;
    Ref<Image> imgIconBg;
    Ref<Image> imgHollowIcon;
    Ref<Text> txtName;
    Ref<Text> txtLevel;
    std::shared_ptr<Ally> Hollow;
    /// The list's portrait cache (the owning screen's).
    std::shared_ptr<HollowIconsCache> ImageCache;

    void SetCurrentHollow(std::shared_ptr<Ally> hollow, int itemIdx, std::shared_ptr<HollowIconsCache> cache);
    /// Fills the icon from its ally; a failure is logged and thrown on to the caller.
    void LoadCurrentHollow();
    void UpdateHollowLevel();
    Event<std::shared_ptr<Ally>, int>& ClickEvent() { return OnHollowButtonClicked; }

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;
    bool ClickableWhenGrayed() const override { return true; }

private:
    void Bind();
};

}  // namespace kvl

#pragma once

#include "engine/ui/RectTransform.h"
#include "screens/ScreenTabPanel.h"

namespace kvl {

// A tab panel of a shell; its contents come with its screen.
class ShopAlliesPanel : public ScreenTabPanel {
public:
    /// The list of ally classes, a help target.
    Ref<RectTransform> classesListPanel;
    /// The list of allies for hire, a help target.
    Ref<RectTransform> allyListPanel;
    /// The purchase button, a help target.
    Ref<RectTransform> btnPurchase;
    /// Number of list refreshes.
    int RefreshCount = 0;

    /// Rebuilds the list of allies.
    void RefreshList() { ++RefreshCount; }
    /// The purchase button's transform (a help target).
    RectTransform* GetBtnPurchaseTransform() const { return btnPurchase.get(); }
};

}  // namespace kvl

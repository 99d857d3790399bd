#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/RectTransform.h"
#include "screens/allies/AllyClassesListPanel.h"
#include "screens/gems/HollowSlotSelectionWindow.h"
#include "screens/hollows/HollowDetailsPanel.h"
#include "screens/hollows/HollowIconsCache.h"
#include "screens/hollows/HollowListPanel.h"
#include "screens/stages/AllyDisplayEnv.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

class Ally;
class ShopScene;

// The shop's hire tab: the allies for hire by class, the chosen one's details and stage, and its hire into
// the slot the player picks, or the store offer when the player cannot pay. Nothing is saved here.
class ShopAlliesPanel : public ScreenTabPanel {
public:
    std::vector<ZTConsts::CharacterClasses> charClasses;
    ZTConsts::CharacterClasses selectedClass = ZTConsts::CharacterClasses::none;
    std::vector<std::shared_ptr<Ally>> allAllies;
    std::vector<std::shared_ptr<Ally>> hollows;
    std::shared_ptr<Ally> selectedHollow;
    /// The portraits of this panel's lists, kept for the panel's life.
    std::shared_ptr<HollowIconsCache> hollowIconsCache;
    Ref<ShopScene> parentScene;
    Ref<AllyClassesListPanel> classesListPanel;
    Ref<HollowListPanel> allyListPanel;
    Ref<HollowDetailsPanel> allyDetailsPanel;
    Ref<AllyDisplayEnv> allyDisplayEnv;
    Ref<HollowSlotSelectionWindow> slotSelectionWindow;
    bool isHelpSlotSelectionShown = false;

    void LoadData() override;
    /// True while the slot window or the spell popup is open.
    bool IsDialogOpen() const override;
    /// The buy button's transform (a help target).
    RectTransform* GetBtnPurchaseTransform() const;
    /// Fills every ally icon again (the balances changed).
    void RefreshList();
    void ClassesListPanel_OnCharClassSelected(ZTConsts::CharacterClasses charClass, int itemIdx);
    void HollowListPanel_OnHollowSelected(const std::shared_ptr<Ally>& ally, int itemIdx);
    /// The store offer when a currency falls short, else the slot window.
    void HollowDetailsPanel_OnButtonPurchaseClicked(const std::shared_ptr<Ally>& ally);
    /// Hires the chosen ally into the slot, when it is still for hire and affordable.
    void SlotSelectionWindow_OnPurchaseConfirmClicked(const std::shared_ptr<Ally>& ally, int slotIdx);

    void Awake() override;
    void OnDestroy() override;

private:
    void LoadHollowsAndEnvironments();
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl

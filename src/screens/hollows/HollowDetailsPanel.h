#pragma once

#include <memory>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/widgets/StdButton.h"
#include "screens/hero/ActionDetailsPanel.h"
#include "screens/hollows/HollowStatIconPanel.h"
#include "screens/spells/SpellDetailsPanel.h"
#include "screens/spells/SpellIconPanel.h"
#include "screens/widgets/DetailsCostPanel.h"

namespace kvl {

class Ally;
using AllyPtr = std::shared_ptr<kvl::Ally>;

/// Whether the window is shown or still moving; a window that never started (under a hidden parent) is not.
inline bool IsWindowOpen(const UIWindow* window) {
    return window && (window->CurrentVisualState() == UIWindow::VisualState::Shown || window->IsTransitioning());
}

// The details of one ally: name, class, rarity, level, four stats, spells, weapon, and the buttons of the
// screen it serves: the level-up in hero management, the purchase with its cost line in the shop.
class HollowDetailsPanel : public ActionDetailsPanel {
public:
    enum class DetailsModes : int { HeroManagement = 0, ShopPurchase = 1 };

    Event<AllyPtr> OnButtonPurchaseClicked;
    /// Declared for a release offer; nothing raises it.
    Event<AllyPtr> OnButtonReleaseClicked;
    Event<AllyPtr> OnButtonLevelUpClicked;
    AllyPtr Ally;
    DetailsModes DetailsMode = DetailsModes::HeroManagement;
    Ref<Text> txtHollowName;
    Ref<Text> txtHollowClass;
    Ref<Text> txtHollowRarity;
    Ref<Text> txtHollowLevel;
    Ref<GameObject> TitleBar;
    Ref<GameObject> SpellsPanel;
    Ref<GameObject> WeaponsPanel;
    Ref<DetailsCostPanel> CostPanel;
    Ref<Image> WeaponIcon;
    std::vector<Ref<SpellIconPanel>> SpellIcons;
    Ref<HollowStatIconPanel> statIconAttack;
    Ref<HollowStatIconPanel> statIconDefense;
    Ref<HollowStatIconPanel> statIconSpeed;
    Ref<HollowStatIconPanel> statIconHealth;
    Ref<StdButton> btnAction1Locked;
    Ref<StdButton> btnAction2Locked;
    Ref<StdButton> btnAction3Locked;
    Ref<SpellDetailsPanel> spellDetails;
    bool isEquipped = false;

    /// Shows the ally, or hides the panel for none.
    void SetHollow(AllyPtr ally);
    /// Whether the spell popup is open.
    bool IsDialogOpen() const;
    void BtnAction1Clicked() override;
    void BtnAction2Clicked() override;
    void BtnAction3Clicked() override {}
    /// Opens the popup on the ally's spell at the index; an index past its spells or the icons does nothing.
    void BtnSpellClicked(int spellIdx);

    void Awake() override;

private:
    bool CanLevelUp() const;
};

}  // namespace kvl

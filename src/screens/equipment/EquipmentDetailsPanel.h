#pragma once

#include <memory>

#include "core/consts/ZTConsts.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/windows/UIWindow.h"
#include "scenes/widgets/StdButton.h"
#include "screens/equipment/EquipmentAffixesPanel.h"
#include "screens/hero/ActionDetailsPanel.h"
#include "screens/widgets/DamageTypeIconPanel.h"
#include "screens/widgets/DetailsCostPanel.h"
#include "screens/widgets/WeaponTypeIconPanel.h"

namespace kvl {

class EquipmentCompareWindow;
class GameCardEquipment;

// The details of one equipment card and its actions by details mode; beside it, on request, the card the
// hero wears in that slot in the compare window. The panel never changes the game: each action is an event.
class EquipmentDetailsPanel : public ActionDetailsPanel {
public:
    Event<std::shared_ptr<GameCardEquipment>> OnButtonEquipClicked;
    Event<std::shared_ptr<GameCardEquipment>> OnButtonUnEquipClicked;
    Event<std::shared_ptr<GameCardEquipment>> OnButtonEnchantClicked;
    Event<std::shared_ptr<GameCardEquipment>> OnButtonDisassembleClicked;
    Event<std::shared_ptr<GameCardEquipment>> OnButtonPurchaseClicked;
    std::shared_ptr<GameCardEquipment> Equipment;
    ZTConsts::DetailsModes DetailsMode = ZTConsts::DetailsModes::HeroManagement;
    /// Everything the panel shows; hidden while no card is.
    Ref<GameObject> pnlContent;
    Ref<Image> imgOpacity;
    Ref<Text> txtWeaponName;
    Ref<Text> txtWeaponCategory;
    Ref<Image> imgRarityBar;
    Ref<Text> txtRarity;
    Ref<DetailsCostPanel> CostPanel;
    Ref<Text> txtLevel;
    Ref<Image> imgWeaponRarity;
    Ref<Image> imgWeaponIcon;
    Ref<DamageTypeIconPanel> damageTypeIcon;
    Ref<WeaponTypeIconPanel> weaponTypeIcon;
    Ref<Image> imgShieldAllowed;
    Ref<GameObject> pnlWeaponDamage;
    Ref<Text> txtDamage;
    Ref<Text> txtDamagePerSecond;
    Ref<GameObject> pnlEquipAttribute;
    Ref<Text> txtEquipAttribute;
    Ref<Text> txtAttributes;
    Ref<EquipmentAffixesPanel> affixesPanel;
    Ref<StdButton> btnAction1Locked;
    Ref<StdButton> btnAction2Locked;
    Ref<StdButton> btnAction3Locked;
    /// The side window with the worn card (a sibling named "EquipmentCompareWindow" when not given).
    Ref<EquipmentCompareWindow> compareDlg;
    bool isCompareOpen = false;

    /// Shows the card with its texts, sockets, price and the buttons of the mode; none hides the panel and
    /// closes the compare window at once.
    void SetEquipment(std::shared_ptr<GameCardEquipment> card);
    void BtnAction1Clicked() override;
    void BtnAction2Clicked() override;
    void BtnAction3Clicked() override;
    /// Opens the compare window on the worn card of the shown card's slot; nothing when none is worn.
    void OpenCompareWindow();
    void CloseCompareWindow(bool instant);
    /// Keeps an open compare window on the worn card, or closes it at once when there is none to show.
    void UpdateCompareWindow();
    /// The compare window finished a transition: once hidden, the compare button reads "compare" again.
    void CompareWindowClosed(UIWindow& window, UIWindow::VisualState state);
    /// Closes an open compare window at once and answers false: one back press closes it and leaves the
    /// tab as well.
    bool IsDialogOpen();

    void Awake() override;

private:
    // The owner may call before this panel's own Awake: the parts are looked up on first use.
    void Bind();
    void SettleButtons(const GameCardEquipment& card);
    std::shared_ptr<GameCardEquipment> WornCard() const;
    bool compareBound_ = false;
};

}  // namespace kvl

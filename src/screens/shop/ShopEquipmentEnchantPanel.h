#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "rules/cards/EquipmentAffix.h"
#include "rules/cards/GameCardEquipment.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "screens/gems/GemDetailsPanel.h"
#include "screens/gems/GemEnchantPanel.h"
#include "screens/gems/GemsListPanel.h"
#include "screens/stages/EquipmentDisplayEnv.h"
#include "screens/widgets/ScreenTabPanel.h"

namespace kvl {

class ShopScene;

// The shop's enchant tab for one card: the gems the player holds, the chosen one's details and whether it
// fits, and setting it into a free socket for gold after a confirmation; a player short of gold is offered
// the store. One confirmation or offer is open at a time, and each is destroyed when it closes.
class ShopEquipmentEnchantPanel : public ScreenTabPanel {
public:
    /// The card being enchanted.
    std::shared_ptr<GameCardEquipment> Equipment;
    std::vector<std::shared_ptr<EquipmentAffix>> affixes;
    std::shared_ptr<EquipmentAffix> selectedAffix;
    Ref<GemsListPanel> listPanel;
    Ref<GemDetailsPanel> detailsPanel;
    Ref<GemEnchantPanel> enchantPanel;
    Ref<EquipmentDisplayEnv> equipmentDisplayEnv;
    /// The card and gem awaiting the confirmation, none otherwise.
    std::shared_ptr<GameCardEquipment> confirmingEquipment;
    std::shared_ptr<EquipmentAffix> confirmingAffix;
    Ref<ConfirmDialog> enchantConfirmWindow;
    Ref<ConfirmDialog> confirmIapDialog;
    Ref<ShopScene> parentScene;

    void Awake() override;
    void OnDestroy() override;
    /// Binds the card and lists the gems for it.
    void SetEquipment(std::shared_ptr<GameCardEquipment> card);
    /// Lists the gems for the card and selects the first; when upgraded, the stage plays the upgrade effect.
    void LoadData(bool isUpgrade);
    void LoadData() override { LoadData(false); }
    /// Whether the confirmation or the store offer is open.
    bool IsDialogOpen() const override;
    /// "<prefix> <gemConfirm> " then the gold amount grouped, the kelvar amount in plain digits (joined by
    /// "and" when both are due), ending in "?".
    static std::string GetConfirmationMessage(const std::string& prefix, int goldCost, int kelvarsCost);
    void ListPanel_OnItemSelected(std::shared_ptr<EquipmentAffix> affix, int index);
    void EnchantPanel_ButtonEnchantClicked(std::shared_ptr<GameCardEquipment> card,
                                           std::shared_ptr<EquipmentAffix> affix);
    void EnchantConfirmWindow_Closed(ConfirmDialog& dialog, bool result);
    void ConfirmIapDialog_Closed(ConfirmDialog& dialog, bool result);

private:
    std::vector<EventToken> subscriptions_;
};

}  // namespace kvl

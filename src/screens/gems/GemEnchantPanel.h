#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"
#include "scenes/widgets/StdButton.h"
#include "screens/equipment/EquipmentAffixesPanel.h"
#include "screens/widgets/DetailsCostPanel.h"

namespace kvl {

class EquipmentAffix;
class GameCardEquipment;

// The enchant box: the target card's sockets, the price of setting the chosen gem, and the enchant button,
// or the warning that tells why the gem cannot go into that card. The balance is the enchant screen's to
// check.
class GemEnchantPanel : public BaseUI {
public:
    Event<std::shared_ptr<GameCardEquipment>, std::shared_ptr<EquipmentAffix>> ButtonEnchantClicked;
    std::shared_ptr<GameCardEquipment> weapon;
    std::shared_ptr<EquipmentAffix> Affix;
    Ref<EquipmentAffixesPanel> affixesPanel;
    Ref<DetailsCostPanel> costPanel;
    Ref<StdButton> btnEnchant;
    Ref<Text> txtWarning;

    /// Shows the card's sockets with the price and button, or the first reason the gem does not fit;
    /// hidden when either is missing.
    void SetAffix(std::shared_ptr<GameCardEquipment> card, std::shared_ptr<EquipmentAffix> affix);
    void BtnEnchantClicked();

    void Awake() override;
    /// The buttons' messages of described layouts ("BtnEnchantClicked").
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    void Bind();
};

}  // namespace kvl

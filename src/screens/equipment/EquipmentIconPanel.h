#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class GameCardEquipment;

// A plain card tile of the hero sheet: the picture, the main attribute and, for weapons, the damage per
// second.
class EquipmentIconPanel : public BaseUI {
public:
    Ref<Image> imgBgNormal;
    Ref<Image> imgEquipment;
    Ref<Text> txtDamage;
    Ref<Text> txtDamagePerSecond;
    std::shared_ptr<GameCardEquipment> Equipment;
    int ItemIdx = 0;

    /// Shows the card; none hides the tile.
    void SetCurrentEquipment(std::shared_ptr<GameCardEquipment> card, int index);
    void InitGUI();

    void Awake() override;

private:
    void Bind();
};

}  // namespace kvl

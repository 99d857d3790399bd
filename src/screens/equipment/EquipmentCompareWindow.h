#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "scenes/framework/BaseUIWindow.h"
#include "screens/equipment/EquipmentDetailsPanel.h"

namespace kvl {

class GameCardEquipment;

// The side window that shows the worn card beside the one the player looks at, in a details panel of its
// own that has no buttons.
class EquipmentCompareWindow : public BaseUIWindow {
public:
    Ref<EquipmentDetailsPanel> DetailsPanel;

    /// Fills the window's panel with the card and opens the window with its transition.
    void Show(const std::shared_ptr<GameCardEquipment>& card);
    using BaseUIWindow::Show;

    void Awake() override;
};

}  // namespace kvl

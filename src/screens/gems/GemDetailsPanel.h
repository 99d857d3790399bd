#pragma once

#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class EquipmentAffix;

// The chosen gem's level, exclusive group and effect.
class GemDetailsPanel : public BaseUI {
public:
    enum class GemDetailsModes : int { Enchant = 0, Details = 1 };

    /// Kept for the host; the display is the same in both modes.
    GemDetailsModes Mode = GemDetailsModes::Enchant;
    std::shared_ptr<EquipmentAffix> Affix;
    Ref<Text> txtLevel;
    Ref<Text> txtEffect;

    /// The text of an affix type's exclusive group, or empty when it has none.
    static std::string GroupText(const EquipmentAffix& affix);

    void SetCurrentMode(GemDetailsModes mode) { Mode = mode; }
    /// Shows the gem; none hides the panel.
    void SetAffix(std::shared_ptr<EquipmentAffix> affix);

    void Awake() override;

private:
    void Bind();
};

}  // namespace kvl

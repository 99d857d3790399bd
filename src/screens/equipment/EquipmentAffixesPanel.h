#pragma once

#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class GameCardEquipment;

// The row of a card's affix sockets: one socket per affix slot, a gem in each socket that holds an affix.
class EquipmentAffixesPanel : public BaseUI {
public:
    /// The socket objects, in order (from the children of "Slots" when not given).
    std::vector<Ref<GameObject>> Slots;
    /// The gem images, one per socket position (each socket's "imgGem" when not given).
    std::vector<Ref<Image>> Gems;

    /// Hidden without a card or affix slot; else shows as many sockets as the card has slots and a gem per
    /// affix, as far as the layout has sockets and gems.
    void SetCurrentItem(const std::shared_ptr<GameCardEquipment>& card);

    void Awake() override;

private:
    void Bind();
};

}  // namespace kvl

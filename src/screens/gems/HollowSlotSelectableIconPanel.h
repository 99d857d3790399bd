#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class Ally;

// One ally slot of the slot window: the ally holding it with portrait, level and class, or the free-slot
// mark. A negative slot index hides it.
class HollowSlotSelectableIconPanel : public BaseUI {
public:
    Event<std::shared_ptr<Ally>, int> OnSlotButtonClicked;
    Ref<Image> imgBg;
    Ref<Image> imgHollowIcon;
    Ref<Image> imgFrame;
    Ref<Image> imgFrameSelected;
    Ref<Text> txtAvailable;
    Ref<Image> imgAvailable;
    Ref<GameObject> pnlLevel;
    Ref<Text> txtLevel;
    Ref<Text> txtClass;
    std::shared_ptr<Ally> Hollow;
    int SlotIdx = 0;

    bool IsSelected() const { return isSelected_; }
    /// A different value is stored and its look applied; the same value does nothing.
    void set_IsSelected(bool value);
    void SetCurrentSlot(std::shared_ptr<Ally> hollow, int slotIdx);
    void UpdateSelected();
    /// Renders the slot ally's portrait anew.
    void LoadCharPortrait();
    void OnButtonClick();

    void Awake() override;

private:
    bool isSelected_ = false;
};

}  // namespace kvl

#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class MercenaryQuestInfo;

// One entry of the mercenary board: the quest's title, framed while selected.
class MercenaryQuestSelectablePanel : public BaseUI {
public:
    /// Raised by the entry's button with its quest and index.
    Event<std::shared_ptr<MercenaryQuestInfo>, int> OnItemButtonClicked;
    Ref<Image> imgHolderSelected;
    Ref<Text> txtQuestTitle;
    std::shared_ptr<MercenaryQuestInfo> Item;
    int ItemIdx = 0;

    void SetCurrentItem(std::shared_ptr<MercenaryQuestInfo> item, int itemIdx);
    bool IsSelected() const { return _isSelected; }
    /// A different value is stored and the frame shown or hidden.
    void set_IsSelected(bool value);
    /// The frame shows exactly while the entry is selected.
    void UpdateSelected();
    void OnButtonClick();
    void InitGUI();

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    bool _isSelected = false;
};

}  // namespace kvl

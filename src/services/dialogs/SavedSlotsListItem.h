#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "core/slot/SaveSlotInfo.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// One saved slot of the title's list: the hero's name and level, when it was saved and its difficulty,
// framed while selected.
class SavedSlotsListItem : public BaseUI {
public:
    /// How a difficulty is labelled: its text key and its colour as an HTML code.
    struct DifficultyLabel {
        std::string_view textKey;
        std::string_view colour;
    };
    /// The label of a difficulty; any value that is not one of the four reads as normal.
    static DifficultyLabel LabelOf(int difficulty);

    /// Raised by the entry's button with its slot and index.
    Event<const std::shared_ptr<SaveSlotInfo>&, int> OnItemButtonClicked;
    Ref<Text> txtHeroName;
    Ref<Text> txtHeroLevel;
    Ref<Text> txtSaveTime;
    Ref<Text> txtDifficulty;
    Ref<Image> imgHolderSelected;
    std::shared_ptr<SaveSlotInfo> Item;
    int ItemIdx = 0;

    void SetCurrentItem(std::shared_ptr<SaveSlotInfo> slotInfo, int index);
    /// The culture's short date and short time.
    static std::string GetSaveTimeString(const DateTime& saveTime);
    bool IsSelected() const { return isSelected_; }
    /// A different value is stored and the frame shown or hidden.
    void set_IsSelected(bool value);
    void UpdateSelected();
    void OnButtonClick();
    void InitGUI();

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    bool isSelected_ = false;
};

}  // namespace kvl

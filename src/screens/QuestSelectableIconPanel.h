#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class QuestInfo;

// One quest of the journal's list with its title and type. Selected, it grows to 1.1; the layout of its list
// follows the growing icon on every step of the tween.
class QuestSelectableIconPanel : public BaseUI {
public:
    static constexpr float kSelectedScale = 1.1f;
    static constexpr float kSelectSeconds = 0.1f;
    static constexpr float kDeselectSeconds = 0.05f;

    /// Raised by the icon's button with its quest and index.
    Event<std::shared_ptr<QuestInfo>, int> OnQuestButtonClicked;
    Ref<Image> imgBgNormal;
    Ref<Image> imgBgSelected;
    Ref<Image> imgDisabledOverlay;
    Ref<Text> txtQuestTitle;
    Ref<Text> txtQuestType;
    std::shared_ptr<QuestInfo> Quest;
    int ItemIdx = 0;

    /// Shows the quest's title and the text of its type.
    void SetCurrentQuest(std::shared_ptr<QuestInfo> quest, int itemIdx);
    bool IsSelected() const { return _isSelected; }
    /// A different value is stored and its look applied; the same value does nothing.
    void set_IsSelected(bool value);
    bool IsGrayed() const { return _isGrayed; }
    void set_IsGrayed(bool value);
    /// Whether the selected look's scale tween still runs.
    bool IsScaling() const { return scaleTween_.IsActive(); }

    /// Raises the click event, unless the icon is greyed.
    void OnButtonClick();
    /// Rebuilds the parent's layout, so that the neighbours move with the growing icon.
    void OnScaleUpdate();
    void InitGUI();

    void Awake() override;
    void OnDestroy() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    void ApplySelectedLook();
    void ApplyGrayedLook();

    bool _isSelected = false;
    bool _isGrayed = false;
    TweenHandle scaleTween_;
};

}  // namespace kvl

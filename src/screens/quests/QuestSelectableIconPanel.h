#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "screens/widgets/SelectableIconPanel.h"

namespace kvl {

class QuestInfo;

// One quest of the journal's list with its title and type. Selected, it grows to 1.1.
class QuestSelectableIconPanel : public SelectableIconPanel {
public:
    static constexpr float kSelectedScale = kPopScale;

    /// Raised by the icon's button with its quest and index.
    Event<std::shared_ptr<QuestInfo>, int> OnQuestButtonClicked;
    Ref<Text> txtQuestTitle;
    Ref<Text> txtQuestType;
    std::shared_ptr<QuestInfo> Quest;

    /// Shows the quest's title and the text of its type.
    void SetCurrentQuest(std::shared_ptr<QuestInfo> quest, int itemIdx);
    Event<std::shared_ptr<QuestInfo>, int>& ClickEvent() { return OnQuestButtonClicked; }

    void Awake() override;

protected:
    void RaiseClicked() override;
    void ApplySelectedLook() override;
};

}  // namespace kvl

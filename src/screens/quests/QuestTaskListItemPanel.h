#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class QuestTaskInfo;

// One task row of the journal: its objective, on the completed background once done.
class QuestTaskListItemPanel : public BaseUI {
public:
    Ref<Image> imgBgNormal;
    Ref<Image> imgBgCompleted;
    Ref<Text> txtTaskTitle;
    std::shared_ptr<QuestTaskInfo> Item;
    int ItemIdx = 0;

    /// Shows the row with the task's objective, marked completed or not.
    void SetCurrentItem(std::shared_ptr<QuestTaskInfo> task, int itemIdx, bool isCompleted);

    void Awake() override;
};

}  // namespace kvl

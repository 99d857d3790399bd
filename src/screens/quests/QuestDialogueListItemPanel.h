#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

// One item of a dialogue list: a speaker's name or one line.
class QuestDialogueListItemPanel : public BaseUI {
public:
    Ref<Text> txtContent;

    /// Shows the item with the text.
    void SetCurrentItem(const std::string& text);

    void Awake() override;
};

}  // namespace kvl

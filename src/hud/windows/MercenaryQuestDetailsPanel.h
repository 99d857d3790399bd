#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class MercenaryQuestInfo;

// The chosen mercenary quest: title, description (its first task's first line), the experience and gold
// rewards, and the accept button.
class MercenaryQuestDetailsPanel : public BaseUI {
public:
    /// Raised by the accept button with the shown quest.
    Event<std::shared_ptr<MercenaryQuestInfo>, int> ButtonAcceptClicked;
    std::shared_ptr<MercenaryQuestInfo> Item;
    int ItemIdx = 0;
    Ref<Text> txtQuestTitle;
    Ref<Text> txtQuestDescription;
    Ref<Text> txtRewardGold;
    Ref<Text> txtRewardXp;
    Ref<Button> btnAccept;

    /// Shows the quest; none hides the panel.
    void SetCurrentItem(std::shared_ptr<MercenaryQuestInfo> item, int itemIdx);
    void BtnAcceptClicked();
    /// A reward as shown: "#,##0" in the device's culture.
    static std::string FormatReward(std::int64_t value);

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    void Bind();
};

}  // namespace kvl

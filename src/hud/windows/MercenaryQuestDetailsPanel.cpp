/*
 * Shows the details of one mercenary quest and passes a press on accept to the listeners.
 * SetCurrentItem stores the quest with its index and writes the texts; BtnAcceptClicked later
 * raises the event with that stored pair, so listeners get whatever was set last. A press arrives
 * through the listener added in Awake or as a message by name, and both end in the same method.
 */
#include "hud/windows/MercenaryQuestDetailsPanel.h"

#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "rules/quests/MercenaryQuestInfo.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MercenaryQuestDetailsPanel);

// Called from Awake and again from SetCurrentItem, so a quest set before Awake has run still finds
// its widgets.
void MercenaryQuestDetailsPanel::Bind() {
    GameObject& root = gameObject();
    SceneObjectExtensions::FindOnce(txtQuestTitle, root, "txtQuestTitle");
    SceneObjectExtensions::FindOnce(txtQuestDescription, root, "txtQuestDescription");
    SceneObjectExtensions::FindOnce(txtRewardGold, root, "txtRewardGold");
    SceneObjectExtensions::FindOnce(txtRewardXp, root, "txtRewardXp");
    SceneObjectExtensions::FindOnce(btnAccept, root, "btnAccept");
}

void MercenaryQuestDetailsPanel::Awake() {
    Bind();
    // The listener keeps a Ref and tests it on each press, so a press that outlives the panel does
    // nothing.
    Ref<MercenaryQuestDetailsPanel> self(this);
    AddButtonOnClickListener(btnAccept.get(), [self] {
        if (self) self->BtnAcceptClicked();
    });
}

bool MercenaryQuestDetailsPanel::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "BtnAcceptClicked") {
        BtnAcceptClicked();
        return true;
    }
    return BaseUI::HandleMessage(message, argument);
}

void MercenaryQuestDetailsPanel::SetCurrentItem(std::shared_ptr<MercenaryQuestInfo> item, int itemIdx) {
    try {
        Bind();
        Item = std::move(item);
        ItemIdx = itemIdx;
        // The empty item is stored before the panel hides, so no earlier quest stays behind in
        // Item.
        if (!Item) {
            SetActive(&gameObject(), false);
            return;
        }
        SetActive(&gameObject(), true);
        const auto& info = Item->Info;
        SetText(txtQuestTitle.get(), info ? info->QuestTitle : std::string());
        // A quest without tasks gets the same warning as one without lines: nothing indexes an empty list.
        const auto& firstTask = info && !info->Tasks.empty() ? info->Tasks.front() : nullptr;
        if (firstTask && !firstTask->Lines.empty() && firstTask->Lines.front())
            SetText(txtQuestDescription.get(), firstTask->Lines.front()->LineText);
        else
            LogHelper::LogDebug(
                "WARNING! You did not put the task dialogue line, used as description for mercenary quest.");
        // The reward is read by position: index 0 is the experience, index 1 the gold.
        const QuestsHelper::Reward reward = QuestsHelper::GetMercenaryQuestReward(*Item);
        SetText(txtRewardXp.get(), FormatReward(reward[0]));
        SetText(txtRewardGold.get(), FormatReward(reward[1]));
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

std::string MercenaryQuestDetailsPanel::FormatReward(std::int64_t value) {
    // For example, 1250000 reads 1,250,000 where the culture groups digits with commas.
    return ZTHelper::FormatString("{0:N0}", {value});
}

void MercenaryQuestDetailsPanel::BtnAcceptClicked() {
    if (!ButtonAcceptClicked.empty()) ButtonAcceptClicked.Invoke(Item, ItemIdx);
}

}  // namespace kvl

#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/windows/UIWindow.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

class QuestInfo;
class QuestTaskInfo;

// The offer of a quest at the end of its giver's dialogue: the quest's title and the task's lines, with
// accept and reject. It records the answer; the owner reads IsAccepted once the window has hidden.
class GameNewQuestWindow : public BaseUIWindow {
public:
    /// The window finished a transition (Hidden once it has closed).
    Event<GameNewQuestWindow&, UIWindow::VisualState> TransitionCompleted;
    /// Whether the player took the quest.
    bool IsAccepted = false;
    Ref<Text> TxtDialogTitle;
    Ref<Text> TxtQuestTitle;
    Ref<GameObject> GridDialogues;
    Ref<GameObject> DialogueTitlePrefab;
    Ref<GameObject> DialogueTextPrefab;
    Ref<GameObject> DialogueSeparatorPrefab;  // not placed by the window
    std::shared_ptr<QuestInfo> Quest;
    std::shared_ptr<QuestTaskInfo> Task;

    using BaseUIWindow::Show;
    /// Opens the window on the offered quest; nothing is accepted yet.
    void Show(std::shared_ptr<QuestInfo> quest, std::shared_ptr<QuestTaskInfo> task);
    /// Fills the titles and one speaker row and one text row per line of the task.
    void SetQuest(const std::shared_ptr<QuestInfo>& quest, const std::shared_ptr<QuestTaskInfo>& task);
    /// The accept button: takes the quest and hides.
    void QuestConfirmAcceptClicked() { Answer(true); }
    /// The reject button: hides without the quest.
    void QuestConfirmRejectClicked() { Answer(false); }

    /// Builds the window's parts under the object: titles, the grid, the row templates and the two buttons.
    static void BuildTemplate(GameObject& window);

    void Awake() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

private:
    void Answer(bool accepted);
};

}  // namespace kvl

/*
 * Fills two grids from one quest and its tasks: a row for each described task, and speaker and
 * text rows for the lines of completed tasks. SetQuest stores the data and calls RefreshItems; the
 * tab toggles and the "TabChanged" message end in that same method. RefreshItems binds the
 * widgets, shows or hides the panel, then lets RefreshTasks and RefreshDialogues clear and refill
 * their grids from the shared tasks vector.
 */
#include "screens/quests/QuestTaskListPanel.h"

#include <cstddef>
#include <exception>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestsHelper.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(QuestTaskListPanel);

namespace {

// The copy becomes a child of the grid and is switched on explicitly, so the template itself may
// stay inactive. The caller fills the returned component.
template <typename T>
T& Copy(const T& prefab, GameObject& grid) {
    T& copy = Instantiate(prefab, &grid.transform());
    copy.gameObject().SetActive(true);
    copy.transform().set_localScale(Vector3::one);
    return copy;
}

}  // namespace

// Runs in Awake and again at each RefreshItems, so a SetQuest that comes before Awake still finds
// its widgets.
void QuestTaskListPanel::Bind() {
    GameObject& root = gameObject();
    SceneObjectExtensions::FindOnce(ScrollTasks, root, "ScrollTasks");
    SceneObjectExtensions::FindOnce(ScrollDialogues, root, "ScrollDialogues");
    SceneObjectExtensions::FindOnce(TaskItemPrefab, root, "TaskItemPrefab");
    SceneObjectExtensions::FindOnce(DialogueTitlePrefab, root, "DialogueTitlePrefab");
    SceneObjectExtensions::FindOnce(DialogueTextPrefab, root, "DialogueTextPrefab");
    SceneObjectExtensions::FindOnce(txtQuestTitle, root, "txtQuestTitle");
    if (!GridTasks) GridTasks = SceneObjectExtensions::FindByName(&root, "GridTasks", true);
    if (!GridDialogues) GridDialogues = SceneObjectExtensions::FindByName(&root, "GridDialogues", true);
    if (!DialogueSeparatorPrefab)
        DialogueSeparatorPrefab = SceneObjectExtensions::FindByName(&root, "DialogueSeparatorPrefab", true);
}

void QuestTaskListPanel::Awake() {
    Bind();
    // The listener tests this Ref before use, so a toggle that outlives the panel calls nothing.
    Ref<QuestTaskListPanel> self(this);
    for (const char* name : {"tabTasks", "tabDialogues"})
        if (auto* tab = SceneObjectExtensions::FindByName<Toggle>(&gameObject(), name, true))
            tab->onValueChanged.AddListener([self](bool on) {
                // A toggle going off is ignored, so a switch that turns one tab off and the other
                // on rebuilds once, not twice.
                if (self && on) self->TabChanged();
            });
}

bool QuestTaskListPanel::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "TabChanged") {
        TabChanged();
        return true;
    }
    return BaseUI::HandleMessage(message, argument);
}

void QuestTaskListPanel::SetQuest(std::shared_ptr<QuestInfo> selectedQuest,
                                  std::vector<std::shared_ptr<QuestTaskInfo>> questTasks) {
    quest = std::move(selectedQuest);
    tasks = std::move(questTasks);
    RefreshItems();
}

void QuestTaskListPanel::RefreshItems() {
    try {
        Bind();
        if (!quest) {
            SetActive(&gameObject(), false);
            return;
        }
        SetActive(&gameObject(), true);
        SetText(txtQuestTitle.get(), quest->QuestTitle);
        RefreshTasks();
        RefreshDialogues();
        // Position 1 is the top of the list; it is set once the new rows are in place.
        if (ScrollTasks) ScrollTasks->set_verticalNormalizedPosition(1);
        if (ScrollDialogues) ScrollDialogues->set_verticalNormalizedPosition(1);
        Canvas::ForceUpdateCanvases();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void QuestTaskListPanel::RefreshTasks() {
    if (!GridTasks) return;
    // Old rows go before the template check, so a missing template leaves an empty list and not
    // the previous quest's rows.
    UIHelper::HideAndDestroyChildren(GridTasks.get());
    if (!TaskItemPrefab) return;
    for (std::size_t idx = 0; idx < tasks.size(); ++idx) {
        const auto& task = tasks[idx];
        if (!task || task->GetTaskDescription().empty()) continue;
        // idx is the position in tasks, not the row number: with a null task between two described
        // ones, the second row gets index 2.
        Copy(*TaskItemPrefab, *GridTasks).SetCurrentItem(task, static_cast<int>(idx), task->IsCompleted);
    }
}

void QuestTaskListPanel::RefreshDialogues() {
    if (!GridDialogues) return;
    UIHelper::HideAndDestroyChildren(GridDialogues.get());
    // Both templates are required because each line makes a pair of rows, the speaker first and
    // then the text.
    if (!DialogueTitlePrefab || !DialogueTextPrefab) return;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        const auto& task = tasks[index];
        if (!task || !task->IsCompleted) continue;
        const auto lines = task->GetLines();
        if (lines.empty()) continue;
        for (const auto& line : lines) {
            if (!line) continue;
            // The hero's name comes from a save anyone can edit: its markup is stripped, never rendered.
            Copy(*DialogueTitlePrefab, *GridDialogues)
                .SetCurrentItem(Text::StripRichText(QuestsHelper::GetCharName(*line)));
            Copy(*DialogueTextPrefab, *GridDialogues).SetCurrentItem(line->LineText);
        }
        // The last entry of tasks gets no separator: of three tasks, only those at indexes 0 and 1
        // can have one below them.
        if (index + 1 < tasks.size() && DialogueSeparatorPrefab) {
            GameObject& separator = Instantiate(*DialogueSeparatorPrefab, &GridDialogues->transform());
            separator.SetActive(true);
            separator.transform().set_localScale(Vector3::one);
        }
    }
}

}  // namespace kvl

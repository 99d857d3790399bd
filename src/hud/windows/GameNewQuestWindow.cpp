/*
 * Offers a quest with its task's dialogue and records whether it was accepted. The Show that takes
 * a quest clears the former answer, fills the texts and dialogue rows through SetQuest and then
 * opens the window; Answer stores the reply and hides it. Transitions are forwarded with the
 * window itself, so a listener can read IsAccepted from it. BuildTemplate makes an object tree in
 * code, using the child names that Awake looks up.
 */
#include "hud/windows/GameNewQuestWindow.h"

#include <exception>
#include <string>
#include <vector>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestTaskInfo.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameNewQuestWindow);

// Lists the references under the same names that Awake searches for; Awake keeps one that is
// already set and looks up only what is missing.
KVL2_DESCRIBED_FIELDS(GameNewQuestWindow, fields) {
    using W = GameNewQuestWindow;
    fields.Field("TxtDialogTitle", &W::TxtDialogTitle)
        .Field("TxtQuestTitle", &W::TxtQuestTitle)
        .Field("GridDialogues", &W::GridDialogues)
        .Field("DialogueTitlePrefab", &W::DialogueTitlePrefab)
        .Field("DialogueTextPrefab", &W::DialogueTextPrefab)
        .Field("DialogueSeparatorPrefab", &W::DialogueSeparatorPrefab);
}

namespace {

GameObject& TextObject(GameObject& parent, std::string name) {
    GameObject& object = parent.AddChild(std::move(name));
    object.UseTransform<RectTransform>();
    object.AddComponent<Text>();
    return object;
}

GameObject& RowTemplate(GameObject& parent, std::string name) {
    GameObject& row = TextObject(parent, std::move(name));
    // The template itself stays out of view; AddRow switches on the copies it makes.
    row.SetActive(false);
    return row;
}

// Copies a row template into the grid and writes the text into its first label. A missing template
// means no row, and a template without a label gives a row with its text unset.
void AddRow(const Ref<GameObject>& rowTemplate, GameObject& grid, const std::string& text) {
    if (!rowTemplate) return;
    GameObject& row = Instantiate(*rowTemplate, &grid.transform());
    row.SetActive(true);
    // The scale is set to one, whatever the template or the new parent would have given the copy.
    row.transform().set_localScale(Vector3::one);
    if (auto* label = row.GetComponentInChildren<Text>(true)) label->set_text(text);
}

}  // namespace

// The child names are a contract with Awake: a name changed here alone leaves that reference unset
// or that button without a listener.
void GameNewQuestWindow::BuildTemplate(GameObject& window) {
    window.UseTransform<RectTransform>();
    TextObject(window, "TxtDialogTitle");
    TextObject(window, "TxtQuestTitle");
    window.AddChild("GridDialogues").UseTransform<RectTransform>();
    // The row templates sit beside GridDialogues, not in it, because SetQuest destroys every child
    // of the grid.
    GameObject& templates = window.AddChild("Templates");
    RowTemplate(templates, "DialogueTitlePrefab");
    RowTemplate(templates, "DialogueTextPrefab");
    RowTemplate(templates, "DialogueSeparatorPrefab");
    for (const char* name : {"btnAccept", "btnReject"}) {
        GameObject& button = window.AddChild(name);
        button.UseTransform<RectTransform>();
        button.AddComponent<Button>();
    }
    // Added last, so the children exist by the time Awake searches for them. The window starts
    // hidden and waits for Show.
    window.AddComponent<GameNewQuestWindow>().startingState = VisualState::Hidden;
}

void GameNewQuestWindow::Awake() {
    BaseUIWindow::Awake();
    GameObject& root = gameObject();
    const auto find = [&root](std::string_view name) { return SceneObjectExtensions::FindByName(&root, name, true); };
    if (!TxtDialogTitle) TxtDialogTitle = SceneObjectExtensions::FindByName<Text>(&root, "TxtDialogTitle", true);
    if (!TxtQuestTitle) TxtQuestTitle = SceneObjectExtensions::FindByName<Text>(&root, "TxtQuestTitle", true);
    if (!GridDialogues) GridDialogues = find("GridDialogues");
    if (!DialogueTitlePrefab) DialogueTitlePrefab = find("DialogueTitlePrefab");
    if (!DialogueTextPrefab) DialogueTextPrefab = find("DialogueTextPrefab");
    if (!DialogueSeparatorPrefab) DialogueSeparatorPrefab = find("DialogueSeparatorPrefab");
    Ref<GameNewQuestWindow> self(this);
    // The buttons are not kept as fields; each is needed only here, to attach its listener, and a
    // missing one is skipped.
    if (auto* accept = SceneObjectExtensions::FindByName<Button>(&root, "btnAccept", true))
        accept->onClick.AddListener([self] {
            if (self) self->QuestConfirmAcceptClicked();
        });
    if (auto* reject = SceneObjectExtensions::FindByName<Button>(&root, "btnReject", true))
        reject->onClick.AddListener([self] {
            if (self) self->QuestConfirmRejectClicked();
        });
    // Every state is forwarded, not only Hidden, so listeners must check which one they receive.
    onTransitionComplete += [self](UIWindow&, VisualState state) {
        if (self) self->TransitionCompleted.Invoke(*self, state);
    };
}

bool GameNewQuestWindow::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "QuestConfirmAcceptClicked") {
        QuestConfirmAcceptClicked();
        return true;
    }
    if (message == "QuestConfirmRejectClicked") {
        QuestConfirmRejectClicked();
        return true;
    }
    return BaseUIWindow::HandleMessage(message, argument);
}

void GameNewQuestWindow::Show(std::shared_ptr<QuestInfo> quest, std::shared_ptr<QuestTaskInfo> task) {
    // Reset at the start, so a window closed without an answer does not repeat the acceptance of
    // an earlier offer.
    IsAccepted = false;
    Quest = std::move(quest);
    Task = std::move(task);
    // Passes the members, since the parameters were moved from just above. Filling comes before
    // Show, so the window opens with its new content.
    SetQuest(Quest, Task);
    Show();
}

void GameNewQuestWindow::SetQuest(const std::shared_ptr<QuestInfo>& quest, const std::shared_ptr<QuestTaskInfo>& task) {
    if (!quest) return;
    try {
        SetText(TxtDialogTitle.get(), ZRes::GetString("gameNewQuest"));
        SetText(TxtQuestTitle.get(), quest->QuestTitle);
        if (GridDialogues) {
            std::vector<GameObject*> rows;
            Transform& grid = GridDialogues->transform();
            // The rows are gathered first and changed afterwards, so the walk over the children
            // does not depend on what hiding or destroying does to the grid.
            for (int i = 0; i < grid.childCount(); ++i) rows.push_back(&grid.GetChild(i).gameObject());
            // Destroyed at the end of the frame: hidden now, so the new rows are the only ones shown.
            for (GameObject* row : rows) {
                row->SetActive(false);
                Destroy(row);
            }
        }
        // Stands after the clearing, so a quest without a task shows its title and no rows left
        // from an earlier one.
        if (!task || !GridDialogues) return;
        for (const auto& line : task->GetLines()) {
            if (!line) continue;
            // The hero's name comes from a save anyone can edit: its markup is stripped, never rendered.
            AddRow(DialogueTitlePrefab, *GridDialogues, Text::StripRichText(QuestsHelper::GetCharName(*line)));
            // Each line makes a title row and then a text row: three lines, one of them null, give
            // four rows.
            AddRow(DialogueTextPrefab, *GridDialogues, line->LineText);
        }
        // The layout is updated at once with the new rows; switching the window off and on then
        // takes its components through disable and enable with those rows in place.
        Canvas::ForceUpdateCanvases();
        gameObject().SetActive(false);
        gameObject().SetActive(true);
    } catch (const std::exception& e) {
        // Rows added before the failure remain, and since nothing is rethrown for a standard
        // exception, the calling Show still opens the window.
        LogHelper::LogDebug(std::string("Error loading quest details: ") + e.what());
    }
}

void GameNewQuestWindow::Answer(bool accepted) {
    // A second press while the window hides changes nothing: the offer is answered once.
    if (!IsOpen()) return;
    // Stored before Hide, so a listener to the transitions that follow reads the final answer.
    IsAccepted = accepted;
    Hide();
}

}  // namespace kvl

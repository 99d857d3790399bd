// The template of the quest journal's tab of hero management: the filter row, the quest list, and the task
// page with its two tabs, each list's entry templates kept inactive under "Templates".

#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "engine/ui/widgets/UiParts.h"
#include "screens/manage/ManageQuestsPanel.h"
#include "screens/quests/EnvironmentListPanel.h"
#include "screens/quests/EnvironmentSelectableIconPanel.h"
#include "screens/quests/QuestDialogueListItemPanel.h"
#include "screens/quests/QuestListPanel.h"
#include "screens/quests/QuestSelectableIconPanel.h"
#include "screens/quests/QuestTaskListItemPanel.h"
#include "screens/quests/QuestTaskListPanel.h"

namespace kvl {

namespace {

using ui_parts::Label;
using ui_parts::Part;
using ui_parts::Stretched;

Image& ImagePart(GameObject& parent, const char* name) { return Part(parent, name).AddComponent<Image>(); }

// Holder for entry templates. It is inactive, so nothing built under it is active in the scene; a
// copy placed under a live container is a separate object that its list has to activate, as
// EnvironmentListPanel::AddIcon does.
GameObject& Templates(GameObject& parent) {
    GameObject& templates = Part(parent, "Templates");
    templates.SetActive(false);
    return templates;
}

// A scroll view whose content is a vertical layout of the given name.
GameObject& ScrolledGrid(GameObject& parent, const char* scrollName, const char* gridName, Ref<ScrollRect>* scroll) {
    // The view is its own viewport and the grid is the content that moves inside it. Callers get
    // the grid, not the view, because entries are added to the grid.
    GameObject& view = Part(parent, scrollName);
    GameObject& grid = Part(view, gridName);
    grid.AddComponent<VerticalLayoutGroup>();
    auto& rect = view.AddComponent<ScrollRect>();
    rect.content = &grid.UseTransform<RectTransform>();
    rect.viewport = &view.UseTransform<RectTransform>();
    // Callers that never touch the scroll view pass null, as QuestList does; TaskPage passes the
    // address of a panel field to be filled.
    if (scroll) *scroll = &rect;
    return grid;
}

// Three backgrounds and a button, as both kinds of selectable icon have.
void IconParts(GameObject& icon) {
    icon.AddComponent<Button>();
    ImagePart(icon, "imgBgNormal");
    ImagePart(icon, "imgBgSelected");
    ImagePart(icon, "imgDisabledOverlay");
}

void EnvironmentFilter(GameObject& root) {
    GameObject& filter = Part(root, "EnvironmentListPanel");
    GameObject& container = Part(filter, "ItemsContainer");
    container.AddComponent<HorizontalLayoutGroup>();
    // The template must stay outside ItemsContainer: SetItems destroys that container's children
    // on each rebuild and would take the template with them.
    GameObject& icon = Part(Templates(filter), "ItemIconPrefab");
    IconParts(icon);
    ImagePart(icon, "imgEnv");
    Label(icon, "txtDesc");
    // The container and the icon's parts already exist here, so name lookups in an Awake can find
    // them even if it runs as soon as the component is added.
    auto& list = filter.AddComponent<EnvironmentListPanel>();
    list.ItemsContainer = &container;
    // The icon gets its panel component only now, after the list's own, so the reference is set
    // directly rather than left to the list's lookup.
    list.ItemIconPrefab = &icon.AddComponent<EnvironmentSelectableIconPanel>();
}

void QuestList(GameObject& root) {
    GameObject& panel = Part(root, "QuestListPanel");
    GameObject& container = ScrolledGrid(panel, "ScrollQuests", "ItemsContainer", nullptr);
    GameObject& icon = Part(Templates(panel), "ItemIconPrefab");
    IconParts(icon);
    Label(icon, "txtQuestTitle");
    Label(icon, "txtQuestType");
    auto& list = panel.AddComponent<QuestListPanel>();
    list.ItemsContainer = &container;
    list.ItemIconPrefab = &icon.AddComponent<QuestSelectableIconPanel>();
}

// Builds the template for a speaker's name or for a line. Both have the same structure and differ
// only in object name, and txtContent is set here so that Awake need not search for it.
QuestDialogueListItemPanel& DialogueItem(GameObject& templates, const char* name) {
    GameObject& item = Part(templates, name);
    auto& panel = item.AddComponent<QuestDialogueListItemPanel>();
    panel.txtContent = &Label(item, "txtContent");
    return panel;
}

void TaskPage(GameObject& root) {
    GameObject& page = Part(root, "QuestTaskListPanel");
    Label(page, "txtQuestTitle");
    GameObject& tabs = Part(page, "Tabs");
    // The group has to exist before the loop, since both tab toggles join this one instance.
    auto& group = tabs.AddComponent<ToggleGroup>();
    for (const char* name : {"tabTasks", "tabDialogues"}) {
        GameObject& tab = Part(tabs, name);
        Label(tab, "Text");
        tab.AddComponent<Toggle>().set_group(&group);
    }
    // Added before the scroll views are built, because ScrolledGrid writes each ScrollRect
    // straight into a field of this component while its return value fills the matching grid
    // field.
    auto& panel = page.AddComponent<QuestTaskListPanel>();
    panel.GridTasks = &ScrolledGrid(page, "ScrollTasks", "GridTasks", &panel.ScrollTasks);
    panel.GridDialogues = &ScrolledGrid(page, "ScrollDialogues", "GridDialogues", &panel.ScrollDialogues);
    GameObject& templates = Templates(page);
    GameObject& row = Part(templates, "TaskItemPrefab");
    ImagePart(row, "imgBgNormal");
    ImagePart(row, "imgBgCompleted");
    Label(row, "txtTaskTitle");
    panel.TaskItemPrefab = &row.AddComponent<QuestTaskListItemPanel>();
    panel.DialogueTitlePrefab = &DialogueItem(templates, "DialogueTitlePrefab");
    panel.DialogueTextPrefab = &DialogueItem(templates, "DialogueTextPrefab");
    GameObject& separator = Part(templates, "DialogueSeparatorPrefab");
    separator.AddComponent<Image>();
    // Unlike the other templates of this page, the separator is inactive in itself and not just
    // through its parent, so moving it out of Templates would not show it.
    separator.SetActive(false);
    panel.DialogueSeparatorPrefab = &separator;
}

}  // namespace

KVL2_TEMPLATE("HeroManagementScene/ManageQuestsPanel", [](GameObject& root) {
    Stretched(root);
    EnvironmentFilter(root);
    QuestList(root);
    TaskPage(root);
    // Added last, so the filter, quest list and task page already exist under the root when the
    // panel looks for them.
    root.AddComponent<ManageQuestsPanel>();
});

}  // namespace kvl

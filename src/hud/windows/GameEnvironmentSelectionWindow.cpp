/*
 * Fills a paged scroll view with one card per travel environment and turns a card's press into a
 * journey made by the game scene. Show rebuilds the cards before the base class opens the window.
 * The order of envs is also the order of the pages, so a position in it serves as a page number.
 * Show sets isWindowVisible and the Hidden transition clears it, which limits the closed event to
 * one per showing.
 */
#include "hud/windows/GameEnvironmentSelectionWindow.h"

#include <algorithm>
#include <exception>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/widgets/Button.h"
#include "game/scene/GameScene.h"
#include "rules/locations/GameEnvironmentInfo.h"
#include "rules/quests/QuestTaskStatus.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameEnvironmentSelectionWindow);

void GameEnvironmentSelectionWindow::Awake() {
    BaseUIWindow::Awake();
    GameObject& root = gameObject();
    if (!scrollSnap) scrollSnap = root.GetComponentInChildren<PagedScrollView>(true);
    if (!listContainer) listContainer = SceneObjectExtensions::FindByName(&root, "listContainer", true);
    if (!listItemPrefab)
        listItemPrefab = SceneObjectExtensions::FindByName<EnvironmentListItemPanel>(&root, "listItemPrefab", true);
    BindCloseAndTransition(&GameEnvironmentSelectionWindow::WindowTransitionCompleted);
    InitGUI();
}

void GameEnvironmentSelectionWindow::Show(bool instant) {
    LoadItems();
    // Set before the base opens the window, because WindowTransitionCompleted ignores a Hidden
    // state while this is false.
    isWindowVisible = true;
    BaseUIWindow::Show(instant);
}

void GameEnvironmentSelectionWindow::LoadItems() {
    try {
        envs = QuestsHelper::GetTravelEnvironmentsInfos();
        if (!scrollSnap) return;
        std::vector<GameObject*> pages;
        scrollSnap->RemoveAllPages(pages);
        // Hidden at once, destroyed at the end of the frame: no card of an earlier showing stays in view.
        for (GameObject* page : pages) {
            page->SetActive(false);
            Destroy(page);
        }
        if (!listItemPrefab || !listContainer) return;
        Ref<GameEnvironmentSelectionWindow> self(this);
        // A null entry still gets its card and page; skipping it would shift the later pages
        // against envs.
        for (const auto& env : envs) {
            EnvironmentListItemPanel& card = Instantiate(*listItemPrefab, &listContainer->transform());
            // Switched on explicitly, so the card shows even when the template itself is kept
            // inactive.
            card.gameObject().SetActive(true);
            card.SetCurrentItem(env);
            card.transform().set_localScale(Vector3::one);
            card.OnTravelButtonClicked += [self](std::shared_ptr<GameEnvironmentInfo> chosen) {
                if (self) self->envItem_OnTravelButtonClicked(chosen);
            };
            scrollSnap->AddPage(card.gameObject());
        }
        // Runs after the loop, since the page to go to must already have been added.
        GoToPageOfActiveTask();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void GameEnvironmentSelectionWindow::GoToPageOfActiveTask() {
    const auto task = ZTContext::ActiveTask();
    if (!task || !task->Info) return;
    // GoToLocationId wins when it is filled; TaskLocationId is used only when that is empty.
    const std::string& locationId =
        !task->Info->GoToLocationId.empty() ? task->Info->GoToLocationId : task->Info->TaskLocationId;
    const ZTConsts::Environments environment = QuestsHelper::GetEnvironmentByLocationById(locationId);
    const auto found = std::find_if(envs.begin(), envs.end(),
                                    [environment](const auto& env) { return env && env->Environment == environment; });
    // A match in the third entry goes to page 2. With no match the scroll view is left where it
    // is.
    if (found != envs.end()) scrollSnap->GoToPage(static_cast<int>(found - envs.begin()));
}

void GameEnvironmentSelectionWindow::envItem_OnTravelButtonClicked(const std::shared_ptr<GameEnvironmentInfo>& env) {
    // Once the window hides, a second press travels nowhere: the first journey is under way.
    GameScene* scene = GameScene::Instance.get();
    if (!env || !scene || !IsOpen()) return;
    // When the scene answers false the window stays open and another world can be chosen.
    if (scene->TravelToEnvironment(*env)) Hide();
}

void GameEnvironmentSelectionWindow::WindowTransitionCompleted(UIWindow&, VisualState state) {
    if (state != VisualState::Hidden || !isWindowVisible) return;
    // Cleared before the event, so a listener that shows the window again does not lose the new
    // showing's flag.
    isWindowVisible = false;
    if (!EnvironmentSelectionWindowClosed.empty()) EnvironmentSelectionWindowClosed.Invoke(*this);
}

}  // namespace kvl

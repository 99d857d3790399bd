/*
 * Finds the open windows of its own scene, orders them by when they were shown, and on release of
 * the Escape key hides at most one of them.
 */
#include "engine/ui/windows/UIWindowManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/windows/UIWindow.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(UIWindowManager);

std::vector<UIWindow*> UIWindowManager::openWindows() const {
    std::vector<UIWindow*> open;
    for (UIWindow* w : GameObject::FindObjectsOfType<UIWindow>())
        if (w->gameObject().scene() == gameObject().scene() && w->IsOpen()) open.push_back(w);
    // Windows that merely started Shown all have order 0, so they come last and keep the order
    // they were found in.
    std::stable_sort(open.begin(), open.end(),
                     [](UIWindow* a, UIWindow* b) { return a->shownOrder() > b->shownOrder(); });
    return open;
}

UIWindowManager* UIWindowManager::ForScene(const Scene& scene) {
    for (UIWindowManager* m : GameObject::FindObjectsOfType<UIWindowManager>(true))
        if (m->gameObject().scene() == &scene) return m;
    return nullptr;
}

void UIWindowManager::Update() {
    if (!Input::GetKeyUp(KeyCode::Escape)) return;
    for (UIWindow* w : openWindows()) {
        // A window with another action doesn't stop the search, so one shown earlier may be hidden
        // instead.
        if (w->escapeKeyAction != UIWindow::EscapeKeyAction::Hide) continue;
        w->Hide();
        return;
    }
}

}  // namespace kvl

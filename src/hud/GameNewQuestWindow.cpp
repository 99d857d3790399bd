#include "hud/GameNewQuestWindow.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameNewQuestWindow);

void GameNewQuestWindow::Show(std::shared_ptr<QuestInfo> quest, std::shared_ptr<QuestTaskInfo> task) {
    Quest = std::move(quest);
    Task = std::move(task);
    IsAccepted = false;
    isOpen_ = true;
}

void GameNewQuestWindow::Close(bool accepted) {
    // A second press while the window hides reports nothing more: the offer is answered once.
    if (!isOpen_) return;
    isOpen_ = false;
    IsAccepted = accepted;
    TransitionCompleted(*this, UIWindow::VisualState::Hidden);
}

}  // namespace kvl

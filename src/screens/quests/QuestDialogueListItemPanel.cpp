/*
 * Shows one text of a dialogue, activating its object as it is filled.
 */
#include "screens/quests/QuestDialogueListItemPanel.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(QuestDialogueListItemPanel);

void QuestDialogueListItemPanel::Awake() {
    // Searches only if the template has not set the text already.
    if (!txtContent) txtContent = gameObject().GetComponentInChildren<Text>(true);
}

void QuestDialogueListItemPanel::SetCurrentItem(const std::string& text) {
    try {
        // The item may be a copy that is still inactive, so filling it also shows it.
        SetActive(&gameObject(), true);
        SetText(txtContent.get(), text);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl

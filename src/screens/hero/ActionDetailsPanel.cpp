/*
 * Routes clicks on three action buttons to three virtual methods that derived panels override. An
 * action can be reached by a button's click event or by a message carrying its name, and both
 * paths end in the same method.
 */
#include "screens/hero/ActionDetailsPanel.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/GameObject.h"
#include "scenes/framework/UIHelper.h"

namespace kvl {

void ActionDetailsPanel::InitGUI() { UIHelper::InitComponentSfx(&gameObject()); }

bool ActionDetailsPanel::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "BtnAction1Clicked") {
        BtnAction1Clicked();
        return true;
    }
    if (message == "BtnAction2Clicked") {
        BtnAction2Clicked();
        return true;
    }
    if (message == "BtnAction3Clicked") {
        BtnAction3Clicked();
        return true;
    }
    // Names other than the three actions are left to the base class, whose result tells whether
    // they were handled.
    return BaseUI::HandleMessage(message, argument);
}

void ActionDetailsPanel::FindActionButtons() {
    GameObject& root = gameObject();
    // A button assigned beforehand is kept; the name search fills only the unset ones.
    if (!btnAction1) btnAction1 = SceneObjectExtensions::FindByName<StdButton>(&root, "btnAction1", true);
    if (!btnAction2) btnAction2 = SceneObjectExtensions::FindByName<StdButton>(&root, "btnAction2", true);
    if (!btnAction3) btnAction3 = SceneObjectExtensions::FindByName<StdButton>(&root, "btnAction3", true);
}

// Handlers are added, not replaced, so a second call would make one click run its action twice.
void ActionDetailsPanel::BindActionButtons() {
    FindActionButtons();
    Ref<ActionDetailsPanel> self(this);
    auto bind = [&self](StdButton* button, void (ActionDetailsPanel::*action)()) {
        if (!button) return;
        // The click handler copies the Ref and the method pointer, as it outlives this function.
        // Calling through the pointer is still virtual, so a derived panel's override runs.
        button->OnClick += [self, action] {
            if (self) (self.get()->*action)();
        };
    };
    bind(btnAction1.get(), &ActionDetailsPanel::BtnAction1Clicked);
    bind(btnAction2.get(), &ActionDetailsPanel::BtnAction2Clicked);
    bind(btnAction3.get(), &ActionDetailsPanel::BtnAction3Clicked);
}

}  // namespace kvl

#pragma once

#include <any>
#include <string_view>

#include "engine/object/Ref.h"
#include "scenes/framework/BaseUI.h"
#include "scenes/widgets/StdButton.h"

namespace kvl {

// What the details panels with three action buttons share: the buttons, each bound to its action once,
// the same actions reached by the messages of described layouts, and the sound setting applied on creation.
class ActionDetailsPanel : public BaseUI {
public:
    Ref<StdButton> btnAction1;
    Ref<StdButton> btnAction2;
    Ref<StdButton> btnAction3;

    /// What each button does in the panel's mode; nothing by default.
    virtual void BtnAction1Clicked() {}
    virtual void BtnAction2Clicked() {}
    virtual void BtnAction3Clicked() {}
    void InitGUI();

    /// "BtnAction1Clicked", "BtnAction2Clicked" and "BtnAction3Clicked" run their actions.
    bool HandleMessage(std::string_view message, const std::any& argument) override;

protected:
    /// Looks up the buttons not given, by their names.
    void FindActionButtons();
    /// Makes each button's click run its action (once, on creation).
    void BindActionButtons();
};

}  // namespace kvl

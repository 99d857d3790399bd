#pragma once

#include <string>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/InputField.h"
#include "scenes/framework/BaseUIWindow.h"

namespace kvl {

// Renaming a character: the name is reported exactly as typed; a blank one keeps the window open.
class EditCharNameDialog : public BaseUIWindow {
public:
    /// The window has hidden: the dialog, whether confirmed, and the name.
    Event<EditCharNameDialog&, bool, const std::string&> EditCharNameDialogClosed;
    Ref<InputField> txtEditName;
    bool result = false;
    std::string newCharName;

    /// Puts the current name into the field.
    void SetCurrentCharName(const std::string& name);
    void ButtonConfirmClicked();
    void ButtonCancelClicked();

    void Awake() override;
};

}  // namespace kvl

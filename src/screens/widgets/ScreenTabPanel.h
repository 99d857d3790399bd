#pragma once

#include "scenes/framework/BaseUI.h"

namespace kvl {

// What the hero-management and shop shells ask of each tab panel: whether one of its own dialogs is open
// (the shell then leaves the back key alone) and loading its data. The panels' contents come with the
// screens that fill them; until then a panel counts its loads so that the shells' tab logic can be seen.
class ScreenTabPanel : public BaseUI {
public:
    /// Whether one of the panel's own dialogs is open.
    virtual bool IsDialogOpen() const { return dialogOpen; }
    /// Loads the panel's data.
    virtual void LoadData() { ++LoadCount; }

    /// Set while a dialog of the panel is open.
    bool dialogOpen = false;
    /// Number of loads since the panel was made.
    int LoadCount = 0;
};

}  // namespace kvl

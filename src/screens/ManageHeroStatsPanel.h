#pragma once

#include "screens/ScreenTabPanel.h"

namespace kvl {

// A tab panel of a shell; its contents come with its screen.
class ManageHeroStatsPanel : public ScreenTabPanel {
public:
    /// Stat points chosen on the panel and not committed yet.
    int PendingPoints = 0;

    /// Commits the pending stat points; true when any was committed.
    bool StatsPanelClosed() {
        const bool committed = PendingPoints > 0;
        PendingPoints = 0;
        return committed;
    }
};

}  // namespace kvl

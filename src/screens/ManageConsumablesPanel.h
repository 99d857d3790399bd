#pragma once

#include "screens/ScreenTabPanel.h"

namespace kvl {

// A tab panel of a shell; its contents come with its screen.
class ManageConsumablesPanel : public ScreenTabPanel {};

}  // namespace kvl

#pragma once

#include "screens/ScreenTabPanel.h"

namespace kvl {

// The shop's tab where the hero buys back his stat and spell points; its contents come with its screen.
class ShopRespecPanel : public ScreenTabPanel {};

}  // namespace kvl

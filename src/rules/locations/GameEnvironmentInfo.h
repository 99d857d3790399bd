#pragma once

#include <string>

#include "core/consts/ZTConsts.h"

namespace kvl {

// One era world as the travel window, the quest journal and the loading scene show it. Built anew on every
// request; never saved.
class GameEnvironmentInfo {
public:
    ZTConsts::Environments Environment = ZTConsts::Environments::None;
    std::string Title;            // localised
    std::string SubTitle;         // era label, e.g. "1600 AD"
    std::string ImageName;        // the world's picture
    std::string ThemeColor;       // "#" and six hexadecimal digits
    std::string EnterLocationId;  // entered when travelling to the world, unless a quest overrides it
    bool IsEnabled = false;       // the world may be travelled to
};

}  // namespace kvl

#pragma once

#include <string_view>

#include "core/texts/TextFacade.h"

namespace kvl {

// Location, environment and speaker names (a generated resource).
class ZLocationsRes : public TextFacade<ZLocationsRes> {
public:
    static constexpr std::string_view FileName = "zlocationsres";
    static constexpr bool IsAutoGen = true;
};

extern template class TextFacade<ZLocationsRes>;

}  // namespace kvl

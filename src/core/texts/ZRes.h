#pragma once

#include <string_view>

#include "core/texts/TextFacade.h"

namespace kvl {

// General game texts, the most used text resource.
class ZRes : public TextFacade<ZRes> {
public:
    static constexpr std::string_view FileName = "zres";
    static constexpr bool IsAutoGen = false;
};

extern template class TextFacade<ZRes>;

}  // namespace kvl

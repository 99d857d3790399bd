#pragma once

#include <string_view>

#include "core/texts/TextFacade.h"

namespace kvl {

// Store product names and descriptions, by product id + "_name" and product id + "_desc".
class ZIAPRes : public TextFacade<ZIAPRes> {
public:
    static constexpr std::string_view FileName = "ziapres";
    static constexpr bool IsAutoGen = false;
};

extern template class TextFacade<ZIAPRes>;

}  // namespace kvl

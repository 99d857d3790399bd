#pragma once

#include <string_view>

#include "core/texts/TextFacade.h"

namespace kvl {

// User-interface texts.
class ZUIRes : public TextFacade<ZUIRes> {
public:
    static constexpr std::string_view FileName = "zuires";
    static constexpr bool IsAutoGen = false;

    // Screens that show a chosen text map it back to its key.
    using TextFacade<ZUIRes>::GetCodeByString;
};

extern template class TextFacade<ZUIRes>;

}  // namespace kvl

/*
 * Gives help messages their own manager and static lookups by naming a file for TextFacade.
 */
#pragma once

#include <string_view>

#include "core/texts/TextFacade.h"

namespace kvl {

// Help messages.
class ZHelpRes : public TextFacade<ZHelpRes> {
public:
    static constexpr std::string_view FileName = "zhelpres";
    static constexpr bool IsAutoGen = false;
};

extern template class TextFacade<ZHelpRes>;

}  // namespace kvl

/*
 * Gives card texts their own manager and static lookups by naming a file for TextFacade.
 */
#pragma once

#include <string_view>

#include "core/texts/TextFacade.h"

namespace kvl {

// Card texts.
class ZCardsRes : public TextFacade<ZCardsRes> {
public:
    static constexpr std::string_view FileName = "zcardsres";
    static constexpr bool IsAutoGen = false;
};

extern template class TextFacade<ZCardsRes>;

}  // namespace kvl
